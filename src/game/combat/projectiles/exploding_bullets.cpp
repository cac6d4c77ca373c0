/*
 * Makes a projectile deal damage around itself when it is deactivated or, for the arrow, when its
 * lifetime expires. A flag that `Initialize` clears and `Explode` sets keeps it to one blast a
 * flight. The cannon's shell and the arrow also get a velocity from their direction and speed.
 */
#include "game/combat/projectiles/exploding_bullets.h"

#include "game/combat/targeting/turret_utility.h"
#include "game/core/sound/sounds.h"

namespace cinder {

void ExplodingBullet::Describe(Fields& fields) {
  Bullet::Describe(fields);
  fields("explosionRadius", explosionRadius);
}

void ExplodingBullet::Initialize(Vec2 newDirection, float newSpeed, int newDamage, BulletOwner owner, bool isCritical) {
  _hasExploded = false;
  Bullet::Initialize(newDirection, newSpeed, newDamage, owner, isCritical);
}

void ExplodingBullet::Deactivate() {
  Explode();
  PlayHitEffect();
  Bullet::Deactivate();
}

void ExplodingBullet::Explode() {
  // The flag is set before any damage is dealt, so a blast that leads back here ends at once.
  if (std::exchange(_hasExploded, true)) return;
  TurretUtility::ApplyExplosionDamage(*this, Position(), explosionRadius);
  AudioControllerSoundExtensions::Play(SoundEffectType::Explosions, AudioController::enemyVolumeNormal);
}

void CannonBullet::Initialize(Vec2 newDirection, float newSpeed, int newDamage, BulletOwner owner, bool isCritical) {
  ExplodingBullet::Initialize(newDirection, newSpeed, newDamage, owner, isCritical);
  velocity = Normalized(newDirection) * newSpeed;
}

void ArrowBullet::Initialize(Vec2 newDirection, float newSpeed, int newDamage, BulletOwner owner, bool isCritical) {
  ExplodingBullet::Initialize(newDirection, newSpeed, newDamage, owner, isCritical);
  velocity = Normalized(newDirection) * newSpeed;
  _isStuck = false;
}

void ArrowBullet::Deactivate() {
  PlayHitEffect();
  ExplodeDoubleDamage = false;
  Bullet::Deactivate();  // NOLINT(bugprone-parent-virtual-call): only the fuse sets a bolt off
}

void ArrowBullet::Explode() {
  if (!ExplodeDoubleDamage) {
    ExplodingBullet::Explode();
    return;
  }
  // The blast is handed the bullet, not a number, so the doubled damage is written into it for
  // this call and put back afterwards: 15, 30, 15.
  const int ownDamage = std::exchange(damage, RoundToInt(2 * static_cast<float>(damage)));
  SetCritical(true);
  ExplodingBullet::Explode();
  damage = ownDamage;
  SetCritical(false);
}

void ArrowBullet::Stick() {
  _isStuck = true;
  velocity = Vec2{0};
}

}  // namespace cinder
