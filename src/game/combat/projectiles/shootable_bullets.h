#pragma once

#include "game/combat/projectiles/exploding_bullets.h"

namespace cinder {

class EnemyBulletTarget;
class ParticleSystem;
class SpriteRenderer;

/// An exploding projectile that can be shot down, if its template has an `EnemyBulletTarget`.
class ShootableBullet : public ExplodingBullet {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;
  void Initialize(Vec2 newDirection, float newSpeed, int newDamage, BulletOwner owner, bool isCritical) override;

 protected:
  explicit ShootableBullet(std::string_view effectPool = "GrenadeExplosion") : ExplodingBullet(1.5F, effectPool) {}

 private:
  Ref<EnemyBulletTarget> enemyBulletTarget;
};

/// A bomb. Whatever direction it is given, it drops straight down and waits just above the ground.
class FallingBullet : public ShootableBullet {
 public:
  void Describe(Fields& fields) override;
  void Initialize(Vec2 newDirection, float newSpeed, int newDamage, BulletOwner owner, bool isCritical) override;

  Vec2 GroundContactPoint() const { return _groundContactPoint; }

 private:
  float raycastDistance = 100;  // units
  float groundOffset = 0.5F;    // units
  LayerMask groundLayerMask;

  Vec2 _groundContactPoint{0};
};

/// An enemy's grenade or shell: lobbed at a point, or fired straight.
class GrenadeBullet : public ShootableBullet {
 public:
  void InitializeGrenade(Vec2 targetPoint, Seconds flightDuration, float newDamage, BulletOwner owner, float newSpeed);
  void InitializeGrenade(Vec2 newDirection, float newDamage, BulletOwner owner, float newSpeed);

 private:
  friend class GrenadeMovementStrategy;

  Vec2 _startPosition{0};
  Vec2 _targetPoint{0};
  Seconds _flightDuration = 0;
  Seconds _elapsedTime = 0;
  float _chosenMaxHeight = 0;  // units above the straight line
};

enum class RocketState { Ascending, Descending };

/// Where a rocket is bound, and how far it has come.
struct RocketMovementData {
  RocketState currentState = RocketState::Ascending;
  Vec2 explosionTarget{0};
  Seconds enemyRocketElapsedTime = 0;
  float noiseLane = 0;  // so that no two rockets wobble alike
};

/// A rocket of either side. After `Initialize`, one of the two calls below gives it its goal.
class RocketBullet : public ShootableBullet {
 public:
  RocketBullet() : ShootableBullet("RocketExplosion") {}

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnAfterFrame(Seconds deltaTime) override;

  void InitializeRocketBullet(Vec2 explosionTarget, float upSpeed, float downSpeed, float radius);
  void InitializeEnemyRocketBullet(Vec2 targetPoint, float radius, float newSpeed);
  void StopFire();

  RocketMovementData rocketMovementData;

 private:
  void Launch(Vec2 target, float radius);

  Ref<ParticleSystem> fireParticle;
  // A rocket climbs out of the top of the view and falls back into it. So that it never shows among the screen's top
  // bar, it fades out as it nears the bar and in again below it.
  Ref<SpriteRenderer> picture;  // optional
  float barDepth = 0;           // units beneath the view's top edge that the bar covers; 0 fades nothing
  float fadeDistance = 1;       // units
  Color _pictureColor = Color::White;
  Color _fireColor = Color::White;
};

}  // namespace cinder
