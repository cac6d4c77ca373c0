#pragma once

// The projectiles that do not explode.

#include "game/combat/projectiles/bullet.h"

namespace cinder {

/// A bullet that ends in a spark.
class RegularBullet : public Bullet {
 public:
  void Deactivate() override;
};

/// One puff of a flame. It passes through what it burns.
class FlamethrowerBullet : public Bullet {
 public:
  void Initialize(Vec2 newDirection, float newSpeed, int newDamage, BulletOwner owner, bool isCritical) override;

  bool hasDamagedPlayer = false;  // the train has several colliders, and is to burn once
};

/// The gunner's bullet, which can jump from the target it hit to the next.
class BouncingInfantryBullet : public Bullet {
 public:
  /// Spends a jump. The call that finds none left leaves `BounceCount` at -1.
  bool TryBounce();

  int BounceCount = 0;
  float BounceRadius = 0;  // units
};

/// The pitcher's ball, which hops along the ground.
class BouncingBullet : public Bullet {
 public:
  void InitializeBouncingBullet(int maxBounces, float speedAcross, float speedUp, int newDamage, BulletOwner owner,
                                bool isCritical);

 private:
  friend class BouncingMovementStrategy;

  int _bouncesLeft = 0;
  Vec2 _velocity{0};  // units a second
};

}  // namespace cinder
