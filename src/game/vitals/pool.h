#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/fields.h"

namespace cinder {

/// Copies of one template that are used again and again. A copy is free while it is inactive.
/// `T` is `Object`, or the component on the template's root that users want.
template <class T>
class Pool {
 public:
  /// Replaces whatever it held with `initialPoolSize` inactive copies beneath `parent`.
  void Initialize(const Template& prefab, int initialPoolSize, Object& parent) {
    ClearPool();
    _prefab = &prefab;
    _initialSize = static_cast<size_t>(std::max(initialPoolSize, 0));
    _parent = parent;
    while (_copies.size() < _initialSize) Grow();
  }
  bool IsBuilt() const { return _prefab != nullptr; }
  int Size() const { return static_cast<int>(_copies.size()); }

  /// The first free copy, still inactive; a new one if all are in use. Only for a pool that is built.
  T& Get() {
    for (const Ref<T>& copy : _copies) {
      if (copy.IsAlive() && !ObjectOf(*copy).IsActiveSelf()) return *copy;
    }
    return Grow();
  }

  /// Destroys free copies, newest first, until it is no larger than it began.
  void ClearToInitialPoolSize() {
    for (size_t i = _copies.size(); i > 0 && _copies.size() > _initialSize; --i) {
      const Ref<T> copy = _copies[i - 1];
      if (copy && ObjectOf(*copy).IsActiveSelf()) continue;
      if (copy) ObjectOf(*copy).Destroy();
      _copies.erase(_copies.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
  }
  /// Destroys every copy, in use or not. The pool stays built, and makes copies as they are asked for.
  void ClearPool() {
    for (const Ref<T>& copy : std::exchange(_copies, {})) {
      if (copy) ObjectOf(*copy).Destroy();
    }
  }
  /// Clears it and leaves it unbuilt.
  void Drop() {
    ClearPool();
    _prefab = nullptr;
  }

 private:
  static Object& ObjectOf(Object& object) { return object; }
  static Object& ObjectOf(Component& component) { return component.GetObject(); }

  T& Grow() {
    Object& object = _prefab->Build(_parent);
    object.SetActive(false);
    object.AwakenTree();
    if constexpr (std::is_same_v<T, Object>) {
      return *_copies.emplace_back(object);
    } else {
      return *_copies.emplace_back(object.Get<T>());
    }
  }

  const Template* _prefab = nullptr;
  size_t _initialSize = 0;
  Ref<Object> _parent;
  std::vector<Ref<T>> _copies;
};

/// One line of a manager's list of pools.
template <class T>
struct NamedPool {
  void Describe(Fields& fields) {
    fields("poolName", poolName);
    fields("prefab", prefab);
    fields("initialPoolSize", initialPoolSize);
  }
  /// Only for an entry that has a `prefab`.
  void Build(Object& parent) { pool.Initialize(*prefab, initialPoolSize, parent); }

  std::string poolName;
  const Template* prefab = nullptr;
  int initialPoolSize = 10;
  Pool<T> pool;
};

/// The first entry of exactly that name, or null.
template <class T>
NamedPool<T>* FindPool(std::vector<NamedPool<T>>& entries, std::string_view poolName) {
  const auto found = std::ranges::find(entries, poolName, &NamedPool<T>::poolName);
  return found != entries.end() ? &*found : nullptr;
}

}  // namespace cinder
