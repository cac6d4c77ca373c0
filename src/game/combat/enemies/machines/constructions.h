#pragma once

#include "game/combat/enemies/base_enemy.h"

namespace cinder {

class Body;

/// An obstacle. It does nothing but stand in the train's way until it is blown apart.
class ConstructionEnemy : public BaseEnemy {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnActivated() override;
  void Die() override;

 private:
  Ref<Body> enemyRigidbody;  // optional
  bool explosion = false;    // goes up in flames rather than in smoke
  bool isDynamic = false;    // falls, once it is in view
};

/// A construction that bobs up and down, and drops its riders when it is destroyed.
class AnimatedConstructionEnemy : public ConstructionEnemy {
 public:
  void Describe(Fields& fields) override;
  void InitializeEnemy() override;

 protected:
  void Die() override;

 private:
  float moveRange = 2;       // units each way from where it was put
  Seconds moveDuration = 2;  // from bottom to top
  Ref<Object> enemyContainer;
};

}  // namespace cinder
