/*
 * Decides what a touch does to the bullet and to the thing touched, and returns whether the bullet
 * is used up. The owner settles who is a foe: the target layers for the player's bullets,
 * `PlayerHealth` for the others. Some strategies deal damage on the spot, while others only report
 * the contact and leave the damage to the explosion. A bouncing bullet with a jump left is
 * relaunched at another target.
 */
#include "game/combat/projectiles/strategies/collision_strategies.h"

#include "engine/physics/collider.h"
#include "game/combat/projectiles/exploding_bullets.h"
#include "game/combat/projectiles/plain_bullets.h"
#include "game/combat/targeting/turret_utility.h"
#include "game/core/layers.h"

namespace cinder {
namespace {

bool IsOurs(const Bullet& bullet) { return bullet.OwnerType() == BulletOwner::Player; }
bool IsGround(const Collider& other) { return other.GetLayer() == CollisionLayers::World; }

/// Whether `other` belongs to the side that the projectile is meant for.
bool IsFoe(const Bullet& bullet, const Collider& other) {
  return IsOurs(bullet) ? TargetLayerMasks::AllTargets.Contains(other.GetLayer())
                        : other.GetLayer() == CollisionLayers::PlayerHealth;
}

/// False if it is no foe.
bool HurtIfFoe(const Bullet& bullet, const Collider& other, DamageType damageType = DamageType::Normal) {
  // Nothing is hurt on this path, so callers can read the result as "a foe was hit".
  if (!IsFoe(bullet, other)) return false;
  if (IsOurs(bullet)) {
    TurretUtility::DamageTarget(bullet, other, damageType);
  } else {
    TurretUtility::DamagePlayer(bullet);
  }
  return true;
}

const ITargetable* FindNextTarget(const BouncingInfantryBullet& bullet, const Collider& touched) {
  std::vector<ITargetable*> others = TurretUtility::FindTargetsInRadius(bullet.Position(), bullet.BounceRadius);
  // The target just hit is in range too and may well be the nearest, so it goes first. If no other
  // remains, `min_element` returns `end()`, which becomes null below.
  std::erase(others, touched.GetObject().Get<ITargetable>());
  const auto nearest = std::ranges::min_element(
      others, {}, [&](const ITargetable* target) { return Distance(bullet.Position(), target->CenterPosition()); });
  return nearest != others.end() ? *nearest : nullptr;
}

void ReinitBullet(Bullet& bullet, const Collider& touched, const ITargetable& next) {
  constexpr float Clearance = 0.05F;  // units
  const Vec2 direction = Normalized(next.CenterPosition() - bullet.Position());
  // The new flight starts at the touched collider's closest point, moved 0.05 units towards the
  // next target. The direction was taken from the old position, before this move.
  bullet.GetObject().SetPosition(touched.ClosestPoint(bullet.Position()) + direction * Clearance);
  bullet.Initialize(direction, bullet.Speed(), bullet.Damage(), bullet.OwnerType(), bullet.IsCritical());
}

/// True if the bullet is used up.
bool HandleBouncing(BouncingInfantryBullet& bullet, const Collider& touched) {
  // A count below 0 means that the last hit has been dealt, so further touches hurt nothing.
  if (bullet.BounceCount < 0) return true;
  // The jump is spent whether or not there is somewhere to go. With a `BounceCount` of 1, the
  // first hit leaves 0 and flies on if another target is in range; the second leaves -1, still
  // hurts, and uses the bullet up.
  const bool mayJump = bullet.TryBounce();
  TurretUtility::DamageTarget(bullet, touched, DamageType::Normal);
  const ITargetable* next = mayJump ? FindNextTarget(bullet, touched) : nullptr;
  if (next != nullptr) ReinitBullet(bullet, touched, *next);
  return next == nullptr;
}

}  // namespace

bool UnifiedBulletCollisionStrategy::OnBulletHit(Bullet& bullet, const Collider& other) const {
  return HurtIfFoe(bullet, other);
}

bool GunTurretBulletCollisionStrategy::OnBulletHit(Bullet& bullet, const Collider& other) const {
  // Here the `ITargetable` component decides, not the layer, so the owner plays no part.
  auto* target = other.GetObject().Get<ITargetable>();
  if (target == nullptr) return false;
  target->TakeDamage(static_cast<float>(bullet.Damage()), DamageType::Normal, bullet.IsCritical());
  return true;
}

bool PiercingBulletCollisionStrategy::OnBulletHit(Bullet& bullet, const Collider& other) const {
  if (IsOurs(bullet)) HurtIfFoe(bullet, other);
  return false;
}

bool FlamethrowerBulletCollisionStrategy::OnBulletHit(Bullet& bullet, const Collider& other) const {
  if (IsOurs(bullet)) {
    HurtIfFoe(bullet, other, DamageType::Fire);
  } else if (auto* flame = dynamic_cast<FlamethrowerBullet*>(&bullet); flame != nullptr && !flame->hasDamagedPlayer) {
    // Set only if this touch really hurt the player. A touch of anything else leaves the one burn
    // still to be dealt, and `FlamethrowerBullet::Initialize` allows it again for the next flight.
    flame->hasDamagedPlayer = HurtIfFoe(bullet, other);
  }
  return false;
}

bool GrenadeBulletCollisionStrategy::OnBulletHit(Bullet& bullet, const Collider& other) const {
  return IsFoe(bullet, other);
}

bool RocketBulletCollisionStrategy::OnBulletHit(Bullet& bullet, const Collider& other) const {
  return IsFoe(bullet, other) || (IsOurs(bullet) && IsGround(other));
}

bool FallingBulletCollisionStrategy::OnBulletHit(Bullet& bullet, const Collider& other) const {
  return !IsOurs(bullet) && IsFoe(bullet, other);
}

bool ArrowCollisionStrategy::OnBulletHit(Bullet& bullet, const Collider& other) const {
  auto* arrow = dynamic_cast<ArrowBullet*>(&bullet);
  if (arrow != nullptr && IsGround(other)) arrow->Stick();
  HurtIfFoe(bullet, other);
  // A stuck arrow is not used up: it stays until its lifetime expires and `OnLifetimeExpired` sets
  // it off.
  return false;
}

bool BouncingBulletCollisionStrategy::OnBulletHit(Bullet& bullet, const Collider& other) const {
  // Checked first because `HandleBouncing` deals damage and spends a jump without asking what was
  // touched.
  if (!IsOurs(bullet) || !IsFoe(bullet, other)) return false;
  auto* bouncing = dynamic_cast<BouncingInfantryBullet*>(&bullet);
  // Any other type of bullet deals one hit and is used up, as the foe check has already passed.
  return bouncing != nullptr ? HandleBouncing(*bouncing, other) : HurtIfFoe(bullet, other);
}

}  // namespace cinder
