#pragma once

#include "engine/scene/object.h"

namespace cinder {

/// For a component of which a game has one: `class Wallet : public Component, public SingleInstance<Wallet>`.
/// `Instance` empties by itself when the component is gone.
template <class T>
class SingleInstance {
 public:
  static inline Ref<T> Instance;

 protected:
  /// Becomes `Instance`. If another already is, destroys this one's object and returns false.
  [[nodiscard]] bool ClaimInstance() {
    T& self = static_cast<T&>(*this);
    if (Instance.IsAlive() && Instance != &self) {
      self.GetObject().Destroy();
      return false;
    }
    Instance = self;
    return true;
  }
};

}  // namespace cinder
