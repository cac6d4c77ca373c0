#pragma once

#include "engine/scene/component.h"
#include "game/combat/enemies/activatable.h"

namespace cinder {

/// A rope that drops from the sky when its place comes into view. The soldiers on it wake by their own colliders.
class RopeEnemyGroup : public Component, public IActivatable {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

  void Activate() override;

 private:
  Ref<Object> rope;
  Ref<Collider> objectCollider2D;
  float startHeight = 10;  // units above where it ends

  bool _isActivated = false;
};

}  // namespace cinder
