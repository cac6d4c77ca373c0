#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/current.h"
#include "engine/content/fields.h"
#include "engine/content/type_registry.h"

namespace cinder {

/// Every template and data asset of the game, by id. docs/content.md describes the files.
/// Most code never calls this: a field of type `const Template*` or `SomeAsset*` is filled by itself.
class Content : public Current<Content> {
 public:
  Content();
  ~Content();

  TypeRegistry& Types() { return _types; }

  /// Parses every JSON file beneath the folder. Throws `ContentError`, as does everything below.
  void AddFolder(const std::string& folder);
  /// One file's text; `name` is its path without ".json", and begins the ids of its entries.
  void AddFile(const std::string& name, std::string_view json);

  /// Lets fields of type `const T*` be filled by name with things that are not JSON: sprites, sounds.
  template <class T>
  void AddSource(std::function<const T*(std::string_view name)> find) {
    _sources[typeid(T)] = std::move(find);
  }

  /// A `const Template`, an asset or something from a source, by id.
  template <class T>
  static T& Load(std::string_view id) {
    T* loaded = nullptr;
    Read(Reader{}, Value(id), loaded);
    return *loaded;
  }

  /// Loads every asset and builds every template. Answers with the faults, one line each.
  std::vector<std::string> Check();

  // For the readers of fields. A `reference` is an id, or a definition written in place.
  const Value& Definition(const Value& id) const;
  const Template& LoadTemplate(const Value& reference);
  Asset& LoadAsset(const Value& reference, const std::type_info& expected);
  const void* LoadFromSource(const Value& name, const std::type_info& type) const;

 private:
  /// A definition, and what has been made of it.
  struct Entry {
    std::string id;
    Value definition;
    std::unique_ptr<Template> asTemplate;
    std::unique_ptr<Asset> asAsset;
  };

  Entry& Named(const Value& id) const;
  Entry& EntryFor(const Value& reference);
  void CheckEntry(Entry& entry);

  TypeRegistry _types;
  std::vector<std::unique_ptr<Entry>> _entries;
  std::map<std::string, Entry*, std::less<>> _byId;
  std::map<const void*, Entry*> _writtenInPlace;
  std::map<std::type_index, std::function<const void*(std::string_view)>> _sources;
};

}  // namespace cinder
