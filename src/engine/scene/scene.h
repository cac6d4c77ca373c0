#pragma once

#include <memory>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/safe_list.h"
#include "engine/scene/object.h"

namespace cinder {

/// Owns every object, calls the per-frame hooks of the running components, and deletes what was destroyed.
class Scene : public Current<Scene> {
 public:
  Scene() = default;
  ~Scene() { Clear(); }

  const std::vector<Object*>& Roots() const { return _roots; }
  /// Grows whenever objects, and so their components, are freed. While it stays, a pointer to one of them that was
  /// good stays good: a crowd's components need not ask a `Ref` about every piece every frame.
  uint64_t Frees() const { return _frees; }
  size_t ObjectCount() const { return _objects.size(); }
  /// An inactive parent, outside the scene's roots, for objects that are only there to be read.
  Object& Backstage();

  /// The first `T` anywhere, active or not. It walks the whole scene: for tests and tools.
  template <class T>
  T* FindFirst() const {
    for (const Object* root : _roots) {
      if (T* match = root->IsDestroyed() ? nullptr : root->GetInChildren<T>()) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> matches;
    for (const Object* root : _roots) {
      if (!root->IsDestroyed()) root->Collect(matches);
    }
    return matches;
  }

  /// Start hooks that are due, then updates, in the order in which the components were enabled.
  void Update(Seconds deltaTime);
  void AfterFrame(Seconds deltaTime);
  /// Runs the destroy hooks and frees the objects.
  void DeleteDestroyed();
  /// Destroys and deletes everything.
  void Clear();

 private:
  friend class Component;
  friend class Object;

  Object& Adopt(std::unique_ptr<Object> object);
  void Enlist(Component& component);
  void Discharge(Component& component);
  void Start(Component& component);
  void Delete(Object& object);

  std::vector<std::unique_ptr<Object>> _objects;
  std::vector<Object*> _roots;
  Ref<Object> _backstage;
  std::vector<Object*> _doomed;
  std::vector<Component*> _touched;  // scratch for Object::RefreshActivity
  SafeList<Component> _starting;
  SafeList<Component> _updating;
  SafeList<Component> _afterFrame;
  uint64_t _lastEnlisted = 0;
  uint64_t _frees = 0;
};

}  // namespace cinder
