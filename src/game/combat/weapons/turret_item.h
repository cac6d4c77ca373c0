#pragma once

#include <optional>

#include "game/combat/targeting/targetable.h"
#include "game/combat/weapons/weapon_item.h"

namespace cinder {

/// A weapon that remembers a target, turns a pivot toward it, and fires only when it points the right way.
/// Each kind names `pivot` and `muzzle` among its own fields.
class TurretItem : public WeaponItem {
 public:
  void Describe(Fields& fields) override;
  void UpdateItem(Seconds deltaTime) override;
  void ResetState() override;

 protected:
  TurretItem(std::string_view bulletPoolName, Degrees tolerance)
      : WeaponItem(bulletPoolName), aimTolerance(tolerance) {}

  /// Where the pivot should point; nothing leaves it alone. By default, straight at the target.
  virtual std::optional<Degrees> WantedAngle() const;
  /// Closes a share of the remaining angle.
  void TurnTowards(Degrees angle, Seconds deltaTime);

  /// Keeps a living target, or else takes the nearest in range. False if that leaves none.
  virtual bool AcquireTarget();
  bool HasTarget() const { return IsLiving(cachedTarget); }
  /// How far the pivot points from its target, which must be there.
  Degrees AimError() const;

  Ref<Object> pivot;
  Ref<Object> muzzle;
  Degrees aimTolerance;
  Ref<ITargetable> cachedTarget;

 private:
  float rotationSpeed = 4;  // the share of the remaining angle that it turns in a second
};

/// A turret that lets go of its target every few seconds, so that it comes back to whatever is nearest.
class LockingTurretItem : public TurretItem {
 public:
  void Describe(Fields& fields) override;
  void UpdateItem(Seconds deltaTime) override;

 protected:
  explicit LockingTurretItem(std::string_view bulletPoolName) : TurretItem(bulletPoolName, 30) {}

  bool AcquireTarget() override;

 private:
  Seconds targetLockDuration = 3;

  Seconds _currentTargetLockTime = 0;
};

/// A turret that lobs its shots at a target picked at random.
class BallisticTurretItem : public TurretItem {
 public:
  void Describe(Fields& fields) override;

 protected:
  BallisticTurretItem(std::string_view bulletPoolName, float speed, bool highArc)
      : TurretItem(bulletPoolName, 5), projectileSpeed(speed), useHighArc(highArc) {}

  virtual void Fire(Vec2 launchVelocity) = 0;

  float projectileSpeed;  // units a second

 private:
  bool PerformAction() override;
  bool AcquireTarget() override;
  std::optional<Degrees> WantedAngle() const override;
  /// Nothing without a target, or for one out of reach.
  std::optional<Vec2> LaunchVelocity() const;

  float gravity = 14.715F;  // units a second squared; the projectile's arc must use the same
  bool useHighArc;
};

}  // namespace cinder
