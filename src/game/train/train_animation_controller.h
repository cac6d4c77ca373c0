#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace cinder {

class Animator;
class ParticleSystem;

/// Makes the train look as if it were driving, standing or wrecked: its clips, its wheels and rods, its smoke.
class TrainAnimationController : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  void PlayMovement();
  void PlayIdle();
  void PlayDeath();
  void UpdateWheelsRotation(Seconds deltaTime);

 private:
  void SetSmokeRate(float puffsPerSecond);
  void PlaceRods();

  Ref<Animator> animator;
  std::vector<Ref<Object>> wheelTransforms;
  Degrees wheelRotationSpeed = 180;  // a second
  Ref<Object> crankPin;              // on a wheel; both rods hang from it
  Ref<Object> couplingRod;
  Ref<Object> mainRod;
  Ref<Object> cylinder;  // where the main rod points
  Ref<ParticleSystem> stackSmoke;
  float idleSmokeRate = 1;  // puffs a second
  float movingSmokeRate = 4;

  bool _wheelsRotating = false;
};

}  // namespace cinder
