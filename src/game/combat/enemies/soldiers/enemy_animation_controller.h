#pragma once

#include <vector>

#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

namespace cinder {

class Animator;

NAMED_ENUM(MovementState, Idle = 0, Run = 10, RunFear = 11);

/// Tells a soldier's animator what he is doing, and puts his weapon away when he runs for his life.
class EnemyAnimationController : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetMovementState(MovementState state);
  /// Aims, fires and reloads over and over, until another state is set.
  void TriggerAttackChain();
  void TriggerDeath();
  void TriggerLanding();
  void SetRunAnimationSpeed(float multiplier);

 private:
  void ShowWeapon(bool shown);

  Ref<Animator> animator;
  Ref<Object> weaponObject;  // optional
  MovementState weaponHideState = MovementState::RunFear;
  std::vector<int> deathLaunchVariants{31, 32};  // values of "AnimState"
  float baseRunAnimationSpeed = 1;
};

}  // namespace cinder
