/*
 * Declares two bosses that share their behaviour by each owning a `Standoff`, not through a common
 * base of their own. They differ in their default flee distance, their projectile and the
 * helicopter's control of its height.
 */
#pragma once

#include "game/combat/enemies/bosses/boss_enemy.h"
#include "game/combat/enemies/machines/standoff.h"

namespace cinder {

class Body;

/// A helicopter that never stops rising and sinking, and fires rockets.
class HelicopterMiniBoss : public BossEnemy {
 public:
  void Describe(Fields& fields) override;
  void InitializeEnemy() override;

 protected:
  void OnActivated() override;
  void OnEnemyUpdate(Seconds deltaTime) override;
  void Attack() override;
  void Die() override;

 private:
  void DrawTargetHeight();

  Standoff standoff{/*defaultFleeDistance=*/3};
  float maxHeight = 12;  // world y
  // Must not exceed `maxHeight`, since `std::clamp` requires ordered limits.
  float minHeight = 6;
  float explosionRadius = 1.5F;  // units
  Ref<Object> bulletSpawnPoint;
  Ref<EnemyAnimationEventHandler> animEventHandler;
  Ref<Body> enemyRigidbody;

  // Holds the height between updates, and is written over the object's y each time, so other
  // changes to y do not last.
  float _currentHeight = 0;
  float _targetHeight = 0;
};

/// A heavy tank.
class TankMiniBoss : public BossEnemy {
 public:
  void Describe(Fields& fields) override;
  void InitializeEnemy() override;

 protected:
  void OnActivated() override;
  void OnEnemyUpdate(Seconds deltaTime) override { standoff.Update(*this, deltaTime); }
  void Attack() override;
  void Die() override;

 private:
  Standoff standoff{/*defaultFleeDistance=*/5.5F};
  Seconds flightDuration = 2.5F;
  Ref<Object> bulletSpawnPoint;
  Ref<EnemyAnimationEventHandler> animEventHandler;
};

}  // namespace cinder
