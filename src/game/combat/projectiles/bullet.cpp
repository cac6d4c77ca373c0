/*
 * Flies a pooled projectile from `Initialize` to `Deactivate`. Each update moves it, advances its
 * look and runs down its timer, while contacts go to the collision strategy. Expiry and a contact
 * that counts both end in `Deactivate`, which leaves the object inactive for reuse.
 */
#include "game/combat/projectiles/bullet.h"

#include "engine/render/drawables/sprite_renderer.h"
#include "game/combat/projectiles/strategies/animation_strategies.h"
#include "game/combat/projectiles/strategies/collision_strategies.h"
#include "game/combat/projectiles/strategies/movement_strategies.h"
#include "game/vitals/feedback/effect_pool_manager.h"

namespace cinder {

void Bullet::Describe(Fields& fields) {
  fields("speed", speed);
  fields("damage", damage);
  fields("lifeTime", lifeTime);
  fields("movementStrategy", movementStrategy);
  fields("collisionStrategy", collisionStrategy);
  fields("animationStrategy", animationStrategy);
  fields("spriteTransform", spriteTransform);
  fields("spriteRenderer", spriteRenderer);
  fields("compensateParentRotation", compensateParentRotation);
}

void Bullet::Initialize(Vec2 newDirection, float newSpeed, int newDamage, BulletOwner owner, bool isCritical) {
  speed = newSpeed;
  damage = newDamage;
  _owner = owner;
  _isCritical = isCritical;
  _timer = lifeTime;

  const Degrees heading = AngleOf(Normalized(newDirection));
  GetObject().SetRotation(heading);
  // Turning the child back cancels the parent's rotation: a heading of 90 degrees gives the child
  // -90, so it appears at 0.
  if (spriteTransform) spriteTransform->SetLocalRotation(compensateParentRotation ? -heading : 0);
  if (animationStrategy != nullptr) animationStrategy->InitializeAnimation(*this);
  // Activated last, once the hit, the timer, the heading and the look are set for the new flight.
  GetObject().SetActive(true);
}

void Bullet::OnUpdate(Seconds deltaTime) {
  if (movementStrategy != nullptr) {
    movementStrategy->Move(*this, deltaTime);
  } else {
    MoveForward(deltaTime);
  }
  // Progress is taken before the timer runs down, so a flight starts at 0. With a lifetime of 3
  // and 0.75 left it is 0.75.
  if (animationStrategy != nullptr) animationStrategy->UpdateAnimation(*this, 1 - _timer / lifeTime);

  _timer -= deltaTime;
  if (_timer <= 0) {
    // Runs while the bullet is still active and keeps its scale. A flight ended by a contact skips
    // this hook.
    OnLifetimeExpired();
    Deactivate();
  }
}

void Bullet::OnContact(Collider& other) {
  // Without a strategy the first contact ends the flight; with one, returning false lets the
  // bullet fly on.
  if (collisionStrategy == nullptr || collisionStrategy->OnBulletHit(*this, other)) Deactivate();
}

void Bullet::Deactivate() {
  // Undoes `SetScale`, which would otherwise carry over to the next shooter's bullet.
  GetObject().SetLocalScale(1.F);
  GetObject().SetActive(false);
}

void Bullet::MoveForward(Seconds deltaTime) { GetObject().Translate(GetObject().Right() * (speed * deltaTime)); }

void Bullet::PlayEffect(std::string_view poolName) const { EffectPoolManager::Play(poolName, Position()); }

}  // namespace cinder
