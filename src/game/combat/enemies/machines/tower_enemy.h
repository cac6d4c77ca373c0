#pragma once

#include "engine/base/named_enum.h"
#include "game/combat/enemies/base_enemy.h"

namespace cinder {

class Animator;
class Body;

NAMED_ENUM(TowerState, Idle, Attacking);

/// Tells a tower's animator whether to play its attack.
class TowerAnimationController : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetState(TowerState state);

 private:
  Ref<Animator> animator;
};

/// A fixed mortar that lobs shells for as long as the train is in range.
class TowerEnemy : public BaseEnemy {
 public:
  void Describe(Fields& fields) override;
  void InitializeEnemy() override;
  TowerState CurrentState() const { return _currentState; }

 protected:
  void OnEnemyUpdate(Seconds deltaTime) override;
  void Attack() override;
  void Die() override;

 private:
  bool isKinematicMode = true;
  float attackTriggerDistance = 9;  // along x, to the train's aim point
  Seconds flightDuration = 3;
  Ref<TowerAnimationController> towerAnimController;
  Ref<Object> bulletSpawnPoint;
  Ref<EnemyAnimationEventHandler> animEventHandler;
  Ref<Body> enemyRigidbody;

  TowerState _currentState = TowerState::Idle;
};

}  // namespace cinder
