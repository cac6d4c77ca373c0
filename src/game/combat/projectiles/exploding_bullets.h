#pragma once

#include "game/combat/projectiles/bullet.h"

namespace cinder {

/// A projectile that blows up, once a flight.
class ExplodingBullet : public Bullet {
 public:
  void Describe(Fields& fields) override;
  void Initialize(Vec2 newDirection, float newSpeed, int newDamage, BulletOwner owner, bool isCritical) override;
  /// Explodes where it is.
  void Deactivate() override;

  virtual void Explode();

  float explosionRadius;  // units

 protected:
  explicit ExplodingBullet(float radius, std::string_view effectPool = "GrenadeExplosion")
      : explosionRadius(radius), _effectPool(effectPool) {}
  void PlayHitEffect() const { PlayEffect(_effectPool); }

 private:
  std::string_view _effectPool;
  bool _hasExploded = false;
};

/// The cannon's shell.
class CannonBullet : public ExplodingBullet {
 public:
  CannonBullet() : ExplodingBullet(1.75F) {}

  void Initialize(Vec2 newDirection, float newSpeed, int newDamage, BulletOwner owner, bool isCritical) override;

  Vec2 velocity{0};  // units a second
};

/// The lancer's bolt. It pierces, sticks in the ground, and explodes only when its fuse runs out.
class ArrowBullet : public ExplodingBullet {
 public:
  ArrowBullet() : ExplodingBullet(2) {}

  void Initialize(Vec2 newDirection, float newSpeed, int newDamage, BulletOwner owner, bool isCritical) override;
  void Deactivate() override;
  void Explode() override;

  void Stick();
  bool IsStuck() const { return _isStuck; }

  Vec2 velocity{0};  // units a second
  bool ExplodeDoubleDamage = false;

 private:
  void OnLifetimeExpired() override { Explode(); }

  bool _isStuck = false;
};

}  // namespace cinder
