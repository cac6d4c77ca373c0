#pragma once

#include "game/combat/enemies/machines/vehicle_animation.h"

namespace cinder {

class BaseEnemy;

/// How tanks and helicopters fight: they close in, withdraw faster than the train when it is too near, and attack
/// whenever they are in range and reloaded. They stand still while the train is dead.
class Standoff {
 public:
  explicit Standoff(float defaultFleeDistance) : fleeDistance(defaultFleeDistance) {}

  /// These are the vehicle's own fields.
  void Describe(Fields& fields);

  void Update(BaseEnemy& vehicle, Seconds deltaTime);
  VehicleState CurrentState() const { return _currentState; }
  void SetState(VehicleState state);
  float Speed() const { return speed; }
  VehicleAnimationController& Animation() const { return *animationController; }

 private:
  float speed = 1;  // units a second
  // Along x, to the train's aim point.
  float attackDistance = 5;
  float fleeDistance;
  float resumeDistance = 8;
  Ref<VehicleAnimationController> animationController;

  VehicleState _currentState = VehicleState::Idle;
};

}  // namespace cinder
