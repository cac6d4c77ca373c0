#pragma once

#include "game/combat/enemies/descent.h"
#include "game/combat/enemies/soldiers/soldier_enemy.h"

namespace cinder {

/// A soldier who floats down under a parachute, and shoots as he drifts to and from the train.
class ParatrooperEnemy : public SoldierEnemy {
 public:
  void Describe(Fields& fields) override;
  void InitializeEnemy() override;

 protected:
  void OnActivated() override;
  void OnEnemyUpdate(Seconds deltaTime) override;
  void Die() override;

  bool IsAttacking() const override { return _isAttacking; }
  void UpdateNormalMode(float distanceToPlayer, bool playerIsDead, Seconds deltaTime) override;
  void UpdateStateAnimations(SoldierState newState) override;
  void ApplyDeathImpulse() override;

 private:
  /// A change of course breaks off the attack, so that a new one can start.
  void ChangeCourse(SoldierState state);

  Descent descent;
  Ref<Object> parachuteModel;

  bool _isAttacking = false;
};

}  // namespace cinder
