/*
 * Switches the train between moving, idle and dead, setting animator flags, wheel rotation and
 * smoke together so that they agree. While it moves, `UpdateWheelsRotation` turns the wheels by
 * the elapsed time and then lays the rods anew.
 */
#include "game/train/train_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/drawables/particle_system.h"

namespace cinder {
namespace {

constexpr std::string_view IsMovingParam = "IsMoving";
constexpr std::string_view IsDeadParam = "IsDead";

}  // namespace

void TrainAnimationController::Describe(Fields& fields) {
  fields.Required("animator", animator);
  fields("wheelTransforms", wheelTransforms);
  fields("wheelRotationSpeed", wheelRotationSpeed);
  fields.Required("crankPin", crankPin);
  fields.Required("couplingRod", couplingRod);
  fields.Required("mainRod", mainRod);
  fields.Required("cylinder", cylinder);
  fields.Required("stackSmoke", stackSmoke);
  fields("idleSmokeRate", idleSmokeRate);
  fields("movingSmokeRate", movingSmokeRate);
}

// Joins the rods to the pin before the train first moves.
void TrainAnimationController::OnCreate() { PlaceRods(); }

void TrainAnimationController::PlayMovement() {
  animator->SetBool(IsDeadParam, false);
  animator->SetBool(IsMovingParam, true);
  _wheelsRotating = true;
  SetSmokeRate(movingSmokeRate);
}

void TrainAnimationController::PlayIdle() {
  animator->SetBool(IsDeadParam, false);
  animator->SetBool(IsMovingParam, false);
  _wheelsRotating = false;
  SetSmokeRate(idleSmokeRate);
}

void TrainAnimationController::PlayDeath() {
  // The moving flag stays as it was; the two other modes clear the death flag and set the moving
  // one themselves.
  animator->SetBool(IsDeadParam, true);
  _wheelsRotating = false;
  SetSmokeRate(0);
}

void TrainAnimationController::UpdateWheelsRotation(Seconds deltaTime) {
  if (!_wheelsRotating || deltaTime <= 0) return;  // placing the rods again would move them by a hair
  for (const Ref<Object>& wheel : wheelTransforms) {
    // A positive speed lowers the angle. `fmod` keeps it between -360 and 360, so precision
    // doesn't fade on a long ride: -364 becomes -4.
    wheel->SetLocalRotation(std::fmod(wheel->LocalRotation() - wheelRotationSpeed * deltaTime, 360.F));
  }
  // Comes after the wheels, so that the rods are placed from the pin's position once they have
  // turned.
  PlaceRods();
}

void TrainAnimationController::SetSmokeRate(float puffsPerSecond) { stackSmoke->Settings().rate = puffsPerSecond; }

void TrainAnimationController::PlaceRods() {
  const Vec2 pin = crankPin->Position();
  couplingRod->SetPosition(pin);
  mainRod->SetPosition(pin);
  // The main rod starts at the pin and points at the cylinder. The coupling rod only follows the
  // pin and is given no rotation.
  mainRod->SetRotation(AngleOf(cylinder->Position() - pin));
}

}  // namespace cinder
