#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace cinder {

/// A class's name without its namespaces.
std::string ClassName(const std::type_info& type);

/// The component and asset classes that content may name. Each room adds its own:
///
///     void RegisterTrain(TypeRegistry& types) { types.Add<TrainPlayer, TrainMovement, TrainPath>(); }
class TypeRegistry {
 public:
  struct Type {
    std::string name;
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    std::unique_ptr<Asset> (*makeAsset)() = nullptr;
    Component::Hooks hooks;
  };

  template <class... Classes>
  void Add() {
    (AddType(TypeOf<Classes>()), ...);
  }
  const Type* Find(std::string_view name) const;

 private:
  template <class T>
  static Type TypeOf() {
    Type type{.name = ClassName(typeid(T))};
    if constexpr (std::is_base_of_v<Component, T>) {
      type.makeComponent = [] { return std::unique_ptr<Component>(new T); };
      type.hooks = Component::HooksOf<T>();
    } else {
      type.makeAsset = [] { return std::unique_ptr<Asset>(new T); };
    }
    return type;
  }
  void AddType(Type type);

  std::vector<std::unique_ptr<Type>> _types;  // by name
};

}  // namespace cinder
