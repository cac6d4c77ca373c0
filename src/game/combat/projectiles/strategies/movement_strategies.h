#pragma once

#include "engine/content/fields.h"

namespace cinder {

class Bullet;
class GrenadeBullet;
class RocketBullet;

/// How a projectile flies. One rule serves many projectiles, so the state of a flight stays with the projectile.
/// A rule made for one kind leaves any other kind where it is.
class BulletMovementStrategy : public Asset {
 public:
  virtual void Move(Bullet& bullet, Seconds deltaTime) const = 0;
};

/// The way it faces.
class StraightMovementStrategy : public BulletMovementStrategy {
 public:
  void Move(Bullet& bullet, Seconds deltaTime) const override;
};

/// The way it faces, with its picture spinning.
class RotatingStraightMovementStrategy : public BulletMovementStrategy {
 public:
  void Describe(Fields& fields) override { fields("rotationSpeed", rotationSpeed); }
  void Move(Bullet& bullet, Seconds deltaTime) const override;

 private:
  float rotationSpeed = 180;  // degrees a second, clockwise
};

/// Free fall, nose first. For a shot to land where it was aimed, its weapon must reckon with the same gravity.
class ArcMovementStrategy : public BulletMovementStrategy {
 public:
  void Describe(Fields& fields) override { fields("gravity", gravity); }

 protected:
  void Fly(Object& object, Vec2& velocity, Seconds deltaTime) const;

 private:
  float gravity = 9.81F;  // units a second squared
};

/// For an `ArrowBullet`, until it sticks.
class ArrowArcMovementStrategy : public ArcMovementStrategy {
 public:
  void Move(Bullet& bullet, Seconds deltaTime) const override;
};

/// For a `CannonBullet`.
class CannonArcMovementStrategy : public ArcMovementStrategy {
 public:
  void Move(Bullet& bullet, Seconds deltaTime) const override;
};

/// For a `BouncingBullet`: hops along the ground until its bounces are spent.
class BouncingMovementStrategy : public BulletMovementStrategy {
 public:
  void Describe(Fields& fields) override;
  void Move(Bullet& bullet, Seconds deltaTime) const override;

 private:
  float gravity = 9.81F;       // units a second squared
  float bounceDamping = 0.7F;  // the share of its vertical speed that a bounce keeps
  bool faceVelocity = true;
};

/// For a `GrenadeBullet`: a drawn arc that reaches its target in a set time, and ends there.
class GrenadeMovementStrategy : public BulletMovementStrategy {
 public:
  void Describe(Fields& fields) override;
  void Move(Bullet& bullet, Seconds deltaTime) const override;

  float DrawMaxHeight() const { return maxHeightRange.GetRandomValue(); }

 private:
  Vec2 PointAt(const GrenadeBullet& grenade, Seconds time) const;
  void TurnPicture(const GrenadeBullet& grenade, Object& picture, Seconds deltaTime) const;

  Curve heightCurve;                       // the share of the peak height, over the flight
  FloatRange maxHeightRange;               // units
  float rotationSpeed = 180;               // degrees a second
  bool rotateToMovementDirection = false;  // in place of spinning
  bool moveWithPlayer = false;             // the whole arc travels at the train's speed
};

/// For a `FallingBullet`: down to its resting point.
class FallingBulletMovementStrategy : public BulletMovementStrategy {
 public:
  void Move(Bullet& bullet, Seconds deltaTime) const override;
};

/// For the train's `RocketBullet`: up out of sight, then down on its target.
class RocketVerticalMovementStrategy : public BulletMovementStrategy {
 public:
  void Describe(Fields& fields) override;
  void Move(Bullet& bullet, Seconds deltaTime) const override;

  /// Sends the rocket up, bound for `explosionTarget`. The speeds hold for every rocket that flies by this rule.
  void InitializeRocket(RocketBullet& rocket, Vec2 explosionTarget, float upSpeed, float downSpeed);

 private:
  float upwardSpeed = 22;          // units a second
  float downwardSpeed = 18;        // units a second
  float offScreenYThreshold = 15;  // the world height at which it turns
  float explosionYOffset = 15;     // how much higher it comes back
};

/// For an enemy's `RocketBullet`: wobbles toward its target, and ends there.
class EnemyRocketChaoticMovementStrategy : public BulletMovementStrategy {
 public:
  void Describe(Fields& fields) override;
  void Move(Bullet& bullet, Seconds deltaTime) const override;

 private:
  float chaosAmplitude = 1;         // units a second, sideways
  float chaosFrequency = 2;         // swerves a second
  float rotationSmoothSpeed = 360;  // degrees a second
  float targetThreshold = 0.5F;     // units
};

}  // namespace cinder
