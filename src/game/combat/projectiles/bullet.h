#pragma once

#include "engine/content/fields.h"

namespace cinder {

class BulletAnimationStrategy;
class BulletCollisionStrategy;
class BulletMovementStrategy;
class SpriteRenderer;

/// Whose shot it is, and so whom it can hurt.
enum class BulletOwner { Player, Enemy };

/// A pooled projectile. It carries the hit and runs the clock; three shared rules say how it moves, what a contact
/// means and how it looks. A shooter takes one from `BulletPoolManager`, places it and calls `Initialize`.
class Bullet : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate(Seconds deltaTime) override;
  void OnContact(Collider& other) override;

  /// Starts a flight from where the object is. `newSpeed` is in units a second.
  virtual void Initialize(Vec2 newDirection, float newSpeed, int newDamage, BulletOwner owner, bool isCritical);
  /// Ends the flight, which frees the projectile for its pool.
  virtual void Deactivate();

  /// For this flight only.
  void SetScale(float scale) { GetObject().SetLocalScale(scale); }
  /// For this flight and the later ones of the same object.
  void SetLifetime(Seconds duration) { _timer = lifeTime = duration; }
  void SetCritical(bool isCritical) { _isCritical = isCritical; }
  void SetSpeed(float newSpeed) { speed = newSpeed; }

  float Speed() const { return speed; }
  int Damage() const { return damage; }
  Seconds LifeTime() const { return lifeTime; }
  BulletOwner OwnerType() const { return _owner; }
  bool IsCritical() const { return _isCritical; }
  /// The visual child and its sprite; either may be missing.
  Object* SpriteTransform() const { return spriteTransform; }
  SpriteRenderer* GetSpriteRenderer() const { return spriteRenderer; }

  /// One step along the way it faces.
  void MoveForward(Seconds deltaTime);

 protected:
  virtual void OnLifetimeExpired() {}
  /// Plays a pooled effect where the projectile is.
  void PlayEffect(std::string_view poolName) const;

  int damage = 1;
  BulletMovementStrategy* movementStrategy = nullptr;

 private:
  float speed = 10;  // units a second
  Seconds lifeTime = 3;
  BulletCollisionStrategy* collisionStrategy = nullptr;
  BulletAnimationStrategy* animationStrategy = nullptr;
  Ref<Object> spriteTransform;
  Ref<SpriteRenderer> spriteRenderer;
  bool compensateParentRotation = false;  // keeps the visual child upright

  BulletOwner _owner = BulletOwner::Player;
  bool _isCritical = false;
  Seconds _timer = 0;  // of flight left
};

}  // namespace cinder
