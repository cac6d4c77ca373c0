/*
 * Gives turrets their turning and their choice of target. On each update TurretItem eases the
 * pivot towards WantedAngle, while an action calls AcquireTarget and checks the aim before it
 * fires. LockingTurretItem lets a target go after a set time; BallisticTurretItem aims along the
 * launch velocity of an arc instead of straight at the target. They share cachedTarget: the search
 * fills it, and turning and aiming read it.
 */
#include "game/combat/weapons/turret_item.h"

#include "game/combat/targeting/turret_utility.h"

namespace cinder {

void TurretItem::Describe(Fields& fields) {
  WeaponItem::Describe(fields);
  fields("rotationSpeed", rotationSpeed);
  fields("aimTolerance", aimTolerance);
}

void TurretItem::UpdateItem(Seconds deltaTime) {
  WeaponItem::UpdateItem(deltaTime);
  if (const auto angle = WantedAngle()) TurnTowards(*angle, deltaTime);
}

void TurretItem::ResetState() {
  WeaponItem::ResetState();
  pivot->SetLocalRotation(0);
  cachedTarget = nullptr;
}

std::optional<Degrees> TurretItem::WantedAngle() const {
  if (!HasTarget()) return std::nullopt;
  return AngleOf(cachedTarget->CenterPosition() - pivot->Position());
}

void TurretItem::TurnTowards(Degrees angle, Seconds deltaTime) {
  // Closes a share of the gap: a rotationSpeed of 5 with a step of 0.02 s covers a tenth of what
  // is left.
  pivot->SetRotation(LerpAngle(pivot->Rotation(), angle, rotationSpeed * deltaTime));
}

bool TurretItem::AcquireTarget() {
  if (!HasTarget())
    cachedTarget = TurretUtility::FindNearestTarget(pivot->Position(), Range(), TurretUtility::SearchShape::Circle);
  return HasTarget();
}

Degrees TurretItem::AimError() const {
  // Needs a target: call it after AcquireTarget has answered true.
  return TurretUtility::GetAngleDifference(*pivot, cachedTarget->CenterPosition());
}

void LockingTurretItem::Describe(Fields& fields) {
  TurretItem::Describe(fields);
  fields.Required("turretTransform", pivot);
  fields.Required("turretBarrel", muzzle);
  fields("targetLockDuration", targetLockDuration);
}

void LockingTurretItem::UpdateItem(Seconds deltaTime) {
  TurretItem::UpdateItem(deltaTime);
  _currentTargetLockTime += deltaTime;
  if (_currentTargetLockTime >= targetLockDuration) cachedTarget = nullptr;
}

bool LockingTurretItem::AcquireTarget() {
  // The clock restarts with each search, so a new target gets the full lock time.
  if (!HasTarget()) _currentTargetLockTime = 0;
  return TurretItem::AcquireTarget();
}

void BallisticTurretItem::Describe(Fields& fields) {
  TurretItem::Describe(fields);
  // The muzzle is left to the derived item, as CannonItem does with its cannonBarrel.
  fields.Required("turretTransform", pivot);
  fields("projectileSpeed", projectileSpeed);
  fields("gravity", gravity);
  fields("useHighArc", useHighArc);
}

bool BallisticTurretItem::PerformAction() {
  if (!AcquireTarget()) return false;
  const auto velocity = LaunchVelocity();
  // No velocity means no arc to fire along. The pivot is compared with the launch angle, not with
  // the line to the target.
  if (!velocity || std::abs(DeltaAngle(pivot->Rotation(), AngleOf(*velocity))) > aimTolerance) return false;
  Fire(*velocity);
  return true;
}

bool BallisticTurretItem::AcquireTarget() {
  if (!HasTarget())
    cachedTarget = TurretUtility::FindRandomTarget(muzzle->Position(), Range(), TurretUtility::SearchShape::Square);
  return HasTarget();
}

std::optional<Degrees> BallisticTurretItem::WantedAngle() const {
  const auto velocity = LaunchVelocity();
  return velocity ? std::optional(AngleOf(*velocity)) : std::nullopt;
}

std::optional<Vec2> BallisticTurretItem::LaunchVelocity() const {
  if (!HasTarget()) return std::nullopt;
  return TurretUtility::CalculateLaunchVelocity(muzzle->Position(), cachedTarget->CenterPosition(), projectileSpeed,
                                                gravity, useHighArc);
}

}  // namespace cinder
