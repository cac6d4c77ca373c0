/*
 * Fires single bullets with a random spread at a locked target, and with the continuous-fire card
 * adds to their damage as the shooting goes on. ShootBullet raises the bonus, UpdateItem drops it
 * after a pause, and RemoveCard drops it along with the card.
 */
#include "game/combat/weapons/gun_turret_item.h"

#include "engine/render/drawables/particle_system.h"
#include "game/combat/targeting/turret_utility.h"
#include "game/combat/weapons/parts/gun_turret_shell_ejector.h"
#include "game/core/game_logger.h"

namespace cinder {

namespace {

// Shares of the damage: the bonus goes 0.05, 0.1, 0.15 and so on, up to 0.3 at about the sixth
// shot.
constexpr float ContinuousFireStep = 0.05F;
constexpr float ContinuousFireLimit = 0.3F;
constexpr Seconds ContinuousFireDecayTime = 2;

}  // namespace

void GunTurretItem::Describe(Fields& fields) {
  LockingTurretItem::Describe(fields);
  fields("bulletSpeed", bulletSpeed);
  fields("bulletSpread", bulletSpread);
  recoil.Describe(fields);
  fields.Required("shellEjector", shellEjector);
  fields.Required("muzzleParticle", muzzleParticle);
}

void GunTurretItem::OnCreate() {
  LockingTurretItem::OnCreate();
  AddCriticalStats();
  recoil.RememberRest();
}

void GunTurretItem::UpdateItem(Seconds deltaTime) {
  LockingTurretItem::UpdateItem(deltaTime);
  _timeSinceLastShot += deltaTime;
  if (_timeSinceLastShot >= ContinuousFireDecayTime) _continuousFireBonus = 0;
}

void GunTurretItem::RemoveCard(const CardConfig& card) {
  LockingTurretItem::RemoveCard(card);
  // ShootBullet applies the bonus without asking for the card, so one left over would go on
  // raising the damage.
  if (card.CustomEffect() == CardEffectType::MG_ContinuousFire) _continuousFireBonus = 0;
}

bool GunTurretItem::PerformAction() {
  if (!AcquireTarget() || AimError() >= aimTolerance) return false;
  ShootBullet();
  return true;
}

void GunTurretItem::ShootBullet() {
  Bullet* bullet = TakeBullet(muzzle->Position());
  // A shot without a bullet neither builds the bonus nor plays its effects.
  if (bullet == nullptr) {
    GameLogger::LogWarning("GunTurretItem: Не удалось получить пулю из пула!");
    return;
  }
  if (Cards().Has(CardEffectType::MG_ContinuousFire)) {
    _timeSinceLastShot = 0;
    _continuousFireBonus = std::min(_continuousFireBonus + ContinuousFireStep, ContinuousFireLimit);
  }
  const Vec2 direction = TurretUtility::GetSpreadDirection(muzzle->Right(), bulletSpread);
  // The bonus already counts this shot: an attack of 100 goes in as 105 at the first.
  const Hit hit = RollHit(Attack() * (1 + _continuousFireBonus));
  bullet->Initialize(direction, bulletSpeed, hit.damage, BulletOwner::Player, hit.isCritical);

  recoil.KickAndReturn(Cooldown());
  muzzleParticle->Play();
  shellEjector->EjectShell();
  PlayShotSound(SoundEffectType::MachineGunShot);
}

}  // namespace cinder
