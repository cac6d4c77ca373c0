#pragma once

#include "engine/base/named_enum.h"
#include "game/combat/enemies/bosses/pacing_boss.h"

namespace cinder {

class Animator;
class BoxCollider;

NAMED_ENUM(DualPhaseBossState, Idle, CannonAttack, BombAttack);

/// Drives the walker's animator, in which wheels and legs are two layers: blending them is the transformation.
class DualPhaseBossAnimationController : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetMoving(bool moving);
  void TriggerCannonAttack();
  void TriggerBombAttack();
  void TransitionToWalker();

 private:
  void BlendLayer(int layer, float weight);

  Ref<Animator> animator;
  int wheelsLayerIndex = 1;
  int walkerLayerIndex = 2;
  Seconds transitionDuration = 1;
};

/// A machine on wheels with a cannon. Once hurt it rises on legs, and lays bombs on the rails as well.
class DualPhaseBoss : public PacingBoss {
 public:
  DualPhaseBoss() : PacingBoss(/*defaultMovementSpeed=*/0.5F) {}

  void Describe(Fields& fields) override;
  void InitializeEnemy() override;
  bool IsPhaseTwo() const { return _isPhaseTwo; }
  DualPhaseBossState CurrentState() const { return _currentState; }

 protected:
  void Attack() override;
  void Die() override;

  std::optional<float> AttackDistance() const override;
  void ChooseAttack() override;
  void TriggerAttack() override;
  void OnAttackComplete() override;
  void Rest() override;

 private:
  void OnHealthChanged(float current, float max);
  void DropBomb();

  float healthToSwitchPhaseTwo = 0.8F;  // of the maximum
  Seconds bulletFlightDuration = 3;
  int bombDamage = 40;  // the same in every chapter
  float cannonAttackDistance = 8;
  float bombAttackDistance = 9;
  Ref<Object> cannonBulletSpawnPoint;
  Ref<Object> bombBulletSpawnPoint;
  Ref<DualPhaseBossAnimationController> animationController;
  Ref<BoxCollider> extraColliderPhase2;

  DualPhaseBossState _currentState = DualPhaseBossState::Idle;
  bool _isPhaseTwo = false;
};

}  // namespace cinder
