/*
 * Picks the nearest target anew at each attempt to shoot, and fires one bullet or, with the
 * double-shot card, two side by side. PerformAction decides how many and with what spread;
 * ShootInfantryBullet takes, aims and launches one, and its answer tells whether to play the
 * effects.
 */
#include "game/combat/weapons/infantry_item.h"

#include "engine/render/drawables/particle_system.h"
#include "game/combat/projectiles/plain_bullets.h"
#include "game/combat/targeting/turret_utility.h"

namespace cinder {

void InfantryItem::Describe(Fields& fields) {
  TurretItem::Describe(fields);
  fields.Required("armsTransform", pivot);
  fields.Required("armsGunPoint", muzzle);
  fields("bulletSpeed", bulletSpeed);
  fields("bulletSpread", bulletSpread);
  recoil.Describe(fields);
  fields("muzzleParticle", muzzleParticle);
}

void InfantryItem::OnCreate() {
  TurretItem::OnCreate();
  AddCriticalStats();
  recoil.RememberRest();
}

bool InfantryItem::PerformAction() {
  // Without this, AcquireTarget would keep the target it has. The new one stays cached when the
  // aim is still off, so UpdateItem can turn the arms towards it.
  cachedTarget = nullptr;
  if (!AcquireTarget() || AimError() >= aimTolerance) return false;

  if (Cards().Has(CardEffectType::Infantry_DoubleShot)) {
    constexpr float Lift = 0.1F;  // units
    // With the default spread of 15 the upper bullet gets 7.5 degrees and the lower 22.5. The
    // effects play once, for the upper one.
    if (ShootInfantryBullet(Lift, 0.5F * bulletSpread)) PlayShotEffects();
    ShootInfantryBullet(-Lift, 1.5F * bulletSpread);
  } else if (ShootInfantryBullet(0, bulletSpread)) {
    PlayShotEffects();
  }
  return true;
}

bool InfantryItem::ShootInfantryBullet(float lift, Degrees spread) {
  auto* bullet = TakeBullet<BouncingInfantryBullet>(muzzle->Position() + pivot->Up() * lift);
  if (bullet == nullptr) return false;
  const Vec2 direction = TurretUtility::GetSpreadDirection(muzzle->Right(), spread);
  const Hit hit = RollHit(Attack());
  bullet->Initialize(direction, bulletSpeed, hit.damage, BulletOwner::Player, hit.isCritical);
  bullet->BounceCount = Cards().Has(CardEffectType::Infantry_Bounce) ? 1 : 0;
  bullet->BounceRadius = Range();
  return true;
}

void InfantryItem::PlayShotEffects() {
  recoil.Kick(Cooldown());
  if (muzzleParticle) muzzleParticle->Play();
  PlayShotSound(SoundEffectType::InfantryShot);
}

}  // namespace cinder
