/*
 * Declares the armoured train and the component that turns its decisions into animator parameters.
 * The boss holds the state and the tuning, and reaches the animator only through its controller.
 */
#pragma once

#include "engine/base/named_enum.h"
#include "game/combat/enemies/bosses/pacing_boss.h"

namespace cinder {

class Animator;

// Idle stands for no chosen attack. It is the state before the first choice and after Rest.
NAMED_ENUM(TrainBossState, Idle, PrimaryAttack, SecondaryAttack);

/// Drives the enemy train's animator.
class TrainBossAnimationController : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetMoving(bool moving);
  void TriggerPrimaryAttack();
  void TriggerSecondaryAttack();
  void TriggerDeath();

 private:
  Ref<Animator> animator;
};

/// An armoured train with artillery, its primary weapon, and a cannon. The cannon always follows the artillery.
class TrainBoss : public PacingBoss {
 public:
  TrainBoss() : PacingBoss(/*defaultMovementSpeed=*/1) {}

  void Describe(Fields& fields) override;
  void InitializeEnemy() override;
  TrainBossState CurrentState() const { return _currentState; }

 protected:
  void Attack() override;
  void Die() override;

  std::optional<float> AttackDistance() const override;
  void ChooseAttack() override;
  void TriggerAttack() override;
  void OnAttackComplete() override;
  void Rest() override;

 private:
  // Both distances are handed out by AttackDistance, so they are measured along x to the train's
  // aim point.
  float primaryAttackDistance = 8;
  float secondaryAttackDistance = 10;
  // Used by the artillery alone; the cannon's shell is fired without a flight time.
  Seconds flightDuration = 5;
  Ref<TrainBossAnimationController> animationController;
  Ref<Object> primaryBulletSpawnPoint;
  Ref<Object> secondaryBulletSpawnPoint;

  TrainBossState _currentState = TrainBossState::Idle;
};

}  // namespace cinder
