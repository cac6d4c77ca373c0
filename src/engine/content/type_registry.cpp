/*
 * Keeps the classes that content may name sorted by name, so that finding one is a binary search.
 * Each entry has its own allocation, so a pointer from `Find` outlives later additions.
 */
#include "engine/content/type_registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"

namespace cinder {
namespace {

std::string_view NameOfType(const std::unique_ptr<TypeRegistry::Type>& type) { return type->name; }

}  // namespace

// "cinder::BoxCollider" gives "BoxCollider", so classes that differ only in namespace clash in
// `AddType`. The demangled text comes from malloc, hence `std::free`.
std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string_view name = readable ? readable.get() : type.name();
  return std::string(name.substr(name.rfind(':') + 1));
}

void TypeRegistry::AddType(Type type) {
  if (Find(type.name) != nullptr) Fatal(fmt::format("Two classes are registered as {}.", type.name));
  const auto place = std::ranges::lower_bound(_types, std::string_view(type.name), {}, NameOfType);
  _types.insert(place, std::make_unique<Type>(std::move(type)));
}

const TypeRegistry::Type* TypeRegistry::Find(std::string_view name) const {
  const auto found = std::ranges::lower_bound(_types, name, {}, NameOfType);
  // The search stops at the first name not below `name`, which may be another one.
  return found != _types.end() && (*found)->name == name ? found->get() : nullptr;
}

}  // namespace cinder
