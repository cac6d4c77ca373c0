#pragma once

#include "engine/base/named_enum.h"
#include "engine/scene/component.h"
#include "engine/time/timer.h"

namespace cinder {

class AnimationData;
class Animator;
class SpriteRenderer;

NAMED_ENUM(VehicleState, Idle, Approaching, Fleeing);
using HelicopterState = VehicleState;
using TankState = VehicleState;

/// Drives a vehicle's animator and counts its reloading time. The attack plays on a layer of its own, over whatever
/// the vehicle is doing; the shot is an event of that clip.
class VehicleAnimationController : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void SetState(VehicleState state) = 0;
  /// Called by the vehicle while it is in action.
  virtual void ManualUpdate(Seconds deltaTime) { _attackTimer += deltaTime; }
  bool IsAttackReady() const { return _attackTimer >= attackReloadTime; }
  void TriggerAttack();
  void TriggerDeath();

 protected:
  Ref<Animator> bodyAnimator;

 private:
  Seconds attackReloadTime = 2;
  Seconds attackLayerDuration = 1;
  int attackLayerIndex = 1;

  Seconds _attackTimer = 0;
  Timer _attackLayerReset;
};

/// Also spins the rotors.
class HelicopterAnimationController : public VehicleAnimationController {
 public:
  void Describe(Fields& fields) override;

  void SetState(VehicleState state) override;
  void ManualUpdate(Seconds deltaTime) override;

 private:
  Ref<Object> mainRotor;
  Ref<Object> tailRotor;           // optional
  float rotorRotationSpeed = 360;  // degrees a second

  Degrees _rotorAngle = 0;
};

/// Also runs the tracks while the tank moves.
class TankAnimationController : public VehicleAnimationController {
 public:
  void Describe(Fields& fields) override;

  void SetState(VehicleState state) override;
  void ManualUpdate(Seconds deltaTime) override;

 private:
  Ref<SpriteRenderer> trackRenderer;
  const AnimationData* trackAnimationData = nullptr;
  float trackFrameRate = 10;  // frames a second

  bool _animateTracks = false;
  Seconds _trackTimer = 0;
  size_t _currentTrackFrame = 0;
};

}  // namespace cinder
