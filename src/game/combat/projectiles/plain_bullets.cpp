/*
 * Adds to `Bullet` what single kinds of plain projectile need: a closing effect, a reset for each
 * flight and counts of bounces.
 */
#include "game/combat/projectiles/plain_bullets.h"

namespace cinder {

void RegularBullet::Deactivate() {
  PlayEffect("BulletHit");
  Bullet::Deactivate();
}

void FlamethrowerBullet::Initialize(Vec2 newDirection, float newSpeed, int newDamage, BulletOwner owner,
                                    bool isCritical) {
  hasDamagedPlayer = false;
  Bullet::Initialize(newDirection, newSpeed, newDamage, owner, isCritical);
}

// From a `BounceCount` of 2, the calls return true, true, false, and the count runs 1, 0, -1.
bool BouncingInfantryBullet::TryBounce() {
  if (BounceCount < 0) return false;
  return BounceCount-- > 0;
}

void BouncingBullet::InitializeBouncingBullet(int maxBounces, float speedAcross, float speedUp, int newDamage,
                                              BulletOwner owner, bool isCritical) {
  _bouncesLeft = maxBounces;
  _velocity = {speedAcross, speedUp};
  // The speed is 0 because `BouncingMovementStrategy` moves the ball by `_velocity` instead.
  Initialize({1, 0}, 0, newDamage, owner, isCritical);
}

}  // namespace cinder
