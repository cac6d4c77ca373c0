/*
 * Gathers named entries from JSON files and turns each into a template or an asset when it is
 * first asked for. `AddFile` registers an entry under its file's name and its key, and `Named`
 * finds it again by that id. A map written in place gets an entry too, keyed by the identity of
 * its list. `LoadTemplate` and `LoadAsset` build an entry's object once and hand out the same one
 * afterwards. `Check` walks the entries and collects faults, where the loading calls throw at the
 * first.
 */
#include "engine/content/content.h"

#include "engine/content/inheritance.h"
#include "engine/content/json.h"
#include "engine/scene/scene.h"
#include "platform/files.h"

namespace cinder {
namespace {

/// Turns "./name" into the id of that entry of the same file.
Value WithFullIds(const Value& value, const std::string& file) {
  Value result = value;
  // Only the dot is cut, as the slash is needed: "./sword" in the file "items" becomes
  // "items/sword".
  if (value.AsString().starts_with("./")) result = file + value.AsString().substr(1);
  // Starts empty because `Push` appends; a map can start as a copy, since `Set` replaces each
  // member under its key.
  if (value.IsArray()) result = Value::Array();
  for (const Value& item : value.AsArray()) result.Push(WithFullIds(item, file));
  for (const Value::Member& member : value.AsMap()) result.Set(member.key, WithFullIds(member.value, file));
  // Assigning a new value above also reset the place, which later errors report.
  result.SetPlace(value.GetPlace());
  return result;
}

}  // namespace

Content::Content() = default;
Content::~Content() = default;

void Content::AddFolder(const std::string& folder) {
  constexpr std::string_view Extension = ".json";
  const auto paths = platform::ListFiles(folder);
  if (!paths) throw ContentError(fmt::format("{}: no content here", folder));
  for (const std::string& path : *paths) {
    if (!path.ends_with(Extension)) continue;
    const auto text = platform::ReadFile(fmt::format("{}/{}", folder, path));
    if (!text) throw ContentError(fmt::format("{}/{}: cannot be read", folder, path));
    AddFile(path.substr(0, path.size() - Extension.size()), *text);
  }
}

void Content::AddFile(const std::string& name, std::string_view json) {
  const Value file = WithFullIds(ParseJson(json, name + ".json"), name);
  if (!file.IsMap()) Reader::Fail(file, "an object of named entries");
  for (const Value::Member& member : file.AsMap()) {
    if (!member.value.IsMap()) Reader::Fail(member.value, "a template or an asset");
    const std::string id = name + "/" + member.key;
    if (_byId.contains(id)) throw ContentError(member.value.GetPlace(), fmt::format("{} is defined twice", id));
    // Each entry has its own allocation, so this pointer stays good while the list of entries
    // grows.
    _byId[id] = _entries.emplace_back(std::make_unique<Entry>(Entry{id, member.value})).get();
  }
}

Content::Entry& Content::Named(const Value& id) const {
  if (!id.IsString()) Reader::Fail(id, "an id");
  const auto found = _byId.find(id.AsString());
  if (found == _byId.end()) throw ContentError(id.GetPlace(), fmt::format("nothing has the id \"{}\"", id.AsString()));
  return *found->second;
}

const Value& Content::Definition(const Value& id) const { return Named(id).definition; }

Content::Entry& Content::EntryFor(const Value& reference) {
  if (!reference.IsMap()) return Named(reference);
  // Copies of one map share an identity and so one entry. The entry holds a copy itself, which
  // keeps the list allocated and its address from being reused by another map.
  Entry*& entry = _writtenInPlace[reference.Identity()];
  if (entry == nullptr) entry = _entries.emplace_back(std::make_unique<Entry>(Entry{"", reference})).get();
  return *entry;
}

const Template& Content::LoadTemplate(const Value& reference) {
  Entry& entry = EntryFor(reference);
  if (entry.definition.Find("type") != nullptr) Reader::Fail(reference, "a template, not an asset");
  if (!entry.asTemplate) {
    // A template written in place has no id, so it goes by the name of what it extends.
    entry.asTemplate = std::make_unique<Template>(entry.id.empty() ? entry.definition["extends"].AsString() : entry.id,
                                                  entry.definition);
  }
  return *entry.asTemplate;
}

Asset& Content::LoadAsset(const Value& reference, const std::type_info& expected) {
  Entry& entry = EntryFor(reference);
  // When assets refer to each other in a ring, this may be one whose fields are still being read.
  if (entry.asAsset) return *entry.asAsset;

  Value fields = Inherit(entry.definition);
  // Written in place, an asset can take its type from what the referring code expects; a named one
  // must state it.
  const bool mayOmitType = entry.id.empty() && fields.Find("type") == nullptr;
  const std::string typeName = mayOmitType ? ClassName(expected) : fields["type"].AsString();
  const auto* type = _types.Find(typeName);
  if (type == nullptr || type->makeAsset == nullptr) {
    throw ContentError(fields.GetPlace(), fmt::format("unknown asset type \"{}\"", typeName));
  }
  // Erased from this copy only; the entry's definition keeps its type.
  fields.Erase("type");
  // It is known before it is read, so that assets may refer to each other.
  entry.asAsset = type->makeAsset();
  entry.asAsset->_id = entry.id;
  Read(Reader{}, fields, *entry.asAsset);
  entry.asAsset->OnLoad();
  return *entry.asAsset;
}

const void* Content::LoadFromSource(const Value& name, const std::type_info& type) const {
  const auto source = _sources.find(type);
  const void* found = source != _sources.end() && name.IsString() ? source->second(name.AsString()) : nullptr;
  if (found == nullptr)
    throw ContentError(name.GetPlace(), fmt::format("there is no {} {}", ClassName(type), ToJson(name)));
  return found;
}

// Entries written in place are not loaded here, since loading is what created them; only their
// template, if they have one, is checked. Abstract entries are passed over.
void Content::CheckEntry(Entry& entry) {
  if (!entry.id.empty()) {
    if (entry.definition["abstract"].AsBool()) return;
    if (Inherit(entry.definition).Find("type") != nullptr) {
      LoadAsset(entry.id, typeid(Asset));
    } else {
      LoadTemplate(entry.id);
    }
  }
  if (entry.asTemplate) entry.asTemplate->Check();
}

std::vector<std::string> Content::Check() {
  std::vector<std::string> faults;
  const auto note = [&faults](const std::string& fault) {
    // The same fault can be met through several entries, so it is listed once.
    if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(fault);
  };
  // Checking an entry finds those written in place within it, so the list grows.
  for (size_t i = 0; i < _entries.size(); ++i) {
    try {
      // A fault ends the check of this entry alone, so one run reports faults from many.
      CheckEntry(*_entries[i]);
    } catch (const ContentError& error) {
      note(error.what());
    }
  }
  // A half-read asset is not safe to ask.
  if (!faults.empty()) return faults;
  for (size_t i = 0; i < _entries.size(); ++i) {
    try {
      if (_entries[i]->asAsset) _entries[i]->asAsset->Validate();
    } catch (const ContentError& error) {
      // Wrapped again to add the place where the asset's entry was written.
      note(ContentError(_entries[i]->definition.GetPlace(), error.what()).what());
    }
  }
  return faults;
}

}  // namespace cinder
