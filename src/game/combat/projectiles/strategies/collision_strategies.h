#pragma once

#include "engine/content/asset.h"

namespace cinder {

class Bullet;
class Collider;

/// What it means when a projectile touches something.
class BulletCollisionStrategy : public Asset {
 public:
  /// True if the projectile is used up.
  virtual bool OnBulletHit(Bullet& bullet, const Collider& other) const = 0;
};

/// Hurts the first thing of the other side that it touches.
class UnifiedBulletCollisionStrategy : public BulletCollisionStrategy {
 public:
  bool OnBulletHit(Bullet& bullet, const Collider& other) const override;
};

/// Hurts the first target that it touches, on whatever layer and whoever fired it.
class GunTurretBulletCollisionStrategy : public BulletCollisionStrategy {
 public:
  bool OnBulletHit(Bullet& bullet, const Collider& other) const override;
};

/// The train's only: hurts every target on its way.
class PiercingBulletCollisionStrategy : public BulletCollisionStrategy {
 public:
  bool OnBulletHit(Bullet& bullet, const Collider& other) const override;
};

/// Burns every target on its way; an enemy's flame burns the train once.
class FlamethrowerBulletCollisionStrategy : public BulletCollisionStrategy {
 public:
  bool OnBulletHit(Bullet& bullet, const Collider& other) const override;
};

/// Goes off on touching the other side. The explosion does the damage.
class GrenadeBulletCollisionStrategy : public BulletCollisionStrategy {
 public:
  bool OnBulletHit(Bullet& bullet, const Collider& other) const override;
};

/// Like a grenade, but the train's also goes off on the ground.
class RocketBulletCollisionStrategy : public BulletCollisionStrategy {
 public:
  bool OnBulletHit(Bullet& bullet, const Collider& other) const override;
};

/// An enemy's only: goes off on touching the train.
class FallingBulletCollisionStrategy : public BulletCollisionStrategy {
 public:
  bool OnBulletHit(Bullet& bullet, const Collider& other) const override;
};

/// Hurts all of the other side on its way, and sticks in the ground.
class ArrowCollisionStrategy : public BulletCollisionStrategy {
 public:
  bool OnBulletHit(Bullet& bullet, const Collider& other) const override;
};

/// The train's only: hurts a target, and a `BouncingInfantryBullet` with jumps left flies on to the nearest other.
class BouncingBulletCollisionStrategy : public BulletCollisionStrategy {
 public:
  bool OnBulletHit(Bullet& bullet, const Collider& other) const override;
};

}  // namespace cinder
