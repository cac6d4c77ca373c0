/*
 * Turns vehicle states and attacks into animator parameters, and animates rotors and tracks by
 * hand. The owner has to call ManualUpdate regularly, because both the reloading time and the
 * moving parts advance there. An attack restarts the reloading time and raises a layer over the
 * body's movement, which a timer lowers again.
 */
#include "game/combat/enemies/machines/vehicle_animation.h"

#include "engine/animation/animator.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "game/vitals/animation_data.h"

namespace cinder {

void VehicleAnimationController::Describe(Fields& fields) {
  fields.Required("bodyAnimator", bodyAnimator);
  fields("attackReloadTime", attackReloadTime);
  fields("attackLayerDuration", attackLayerDuration);
  fields("attackLayerIndex", attackLayerIndex);
}

void VehicleAnimationController::TriggerAttack() {
  // IsAttackReady is false from here until ManualUpdate has added up attackReloadTime, 2 seconds
  // by default.
  _attackTimer = 0;
  bodyAnimator->SetTrigger("Attack");
  bodyAnimator->SetLayerWeight(attackLayerIndex, 1);
  // An earlier reset would otherwise cut a newer attack short. With a layer duration of 3 and a
  // reload of 2, the first reset would fall one second into the second attack.
  _attackLayerReset.Cancel();
  _attackLayerReset = After(
      this, attackLayerDuration, [this] { bodyAnimator->SetLayerWeight(attackLayerIndex, 0); }, Clock::Unscaled);
}

void VehicleAnimationController::TriggerDeath() {
  // Lowered at once, so that an unfinished attack does not cover the death animation.
  bodyAnimator->SetLayerWeight(attackLayerIndex, 0);
  bodyAnimator->SetBool("IsDead", true);
}

void HelicopterAnimationController::Describe(Fields& fields) {
  VehicleAnimationController::Describe(fields);
  fields.Required("mainRotor", mainRotor);
  fields("tailRotor", tailRotor);
  fields("rotorRotationSpeed", rotorRotationSpeed);
}

void HelicopterAnimationController::SetState(VehicleState state) {
  bodyAnimator->SetInteger("HelicopterState", static_cast<int>(state));
}

void HelicopterAnimationController::ManualUpdate(Seconds deltaTime) {
  VehicleAnimationController::ManualUpdate(deltaTime);
  // Wrapped at 360 so the angle stays small and precise. Its x direction serves as the main
  // rotor's width: full at 0 degrees, nothing at 90, mirrored at 180.
  _rotorAngle = std::fmod(_rotorAngle + rotorRotationSpeed * deltaTime, 360.F);
  // The main rotor is seen edge-on.
  mainRotor->SetLocalScale({DirectionOf(_rotorAngle).x, 1});
  if (tailRotor) tailRotor->SetLocalRotation(_rotorAngle);
}

void TankAnimationController::Describe(Fields& fields) {
  VehicleAnimationController::Describe(fields);
  fields.Required("trackRenderer", trackRenderer);
  fields.Required("trackAnimationData", trackAnimationData);
  fields("trackFrameRate", trackFrameRate);
}

void TankAnimationController::SetState(VehicleState state) {
  bodyAnimator->SetInteger("TankState", static_cast<int>(state));
  // The tracks run both when approaching and when fleeing, in the same frame order.
  _animateTracks = state != VehicleState::Idle;
}

void TankAnimationController::ManualUpdate(Seconds deltaTime) {
  VehicleAnimationController::ManualUpdate(deltaTime);
  if (!_animateTracks) return;
  _trackTimer += deltaTime;
  const auto& frames = trackAnimationData->animationSprites;
  // At 10 frames a second a sprite lasts at least 0.1 seconds. The test for an empty list also
  // protects the modulo below from a zero divisor.
  if (frames.empty() || _trackTimer < 1 / trackFrameRate) return;
  // Time beyond the limit is dropped, so a slow update advances the tracks by one frame at most.
  _trackTimer = 0;
  _currentTrackFrame = (_currentTrackFrame + 1) % frames.size();
  trackRenderer->SetSprite(frames[_currentTrackFrame]);
}

}  // namespace cinder
