/*
 * Sprays flames at a locked target for as long as it can be kept in aim, with a looped sound that
 * follows the firing. PerformAction starts and stops the loop; ShootFlameBullet chooses between
 * one scattered flame and a fan of three.
 */
#include "game/combat/weapons/flamethrower_turret_item.h"

#include "engine/audio/audio_source.h"
#include "game/combat/targeting/turret_utility.h"
#include "game/core/game_logger.h"

namespace cinder {

void FlamethrowerTurretItem::Describe(Fields& fields) {
  LockingTurretItem::Describe(fields);
  fields("bulletSpread", bulletSpread);
  fields("baseBulletSpeed", baseBulletSpeed);
  fields.Required("flameAudioSource", flameAudioSource);
}

void FlamethrowerTurretItem::OnCreate() {
  LockingTurretItem::OnCreate();
  AddStat(StatType::FlameLength, baseBulletSpeed);
  flameAudioSource->SetLoop(true);
}

void FlamethrowerTurretItem::ResetState() {
  LockingTurretItem::ResetState();
  flameAudioSource->Stop();
}

bool FlamethrowerTurretItem::PerformAction() {
  // AimError reads the cached target, so AcquireTarget has to come first.
  if (!AcquireTarget() || AimError() >= aimTolerance) {
    flameAudioSource->Stop();
    return false;
  }
  ShootFlameBullet();
  // The loop is left alone while it already plays, so that a run of shots gives one unbroken
  // sound.
  if (!flameAudioSource->IsPlaying()) flameAudioSource->Play();
  return true;
}

void FlamethrowerTurretItem::ShootFlameBullet() {
  if (!Cards().Has(CardEffectType::Flamer_TripleShot)) {
    SpawnOneFlameBullet(TurretUtility::GetSpreadDirection(muzzle->Right(), bulletSpread));
    return;
  }
  constexpr Degrees Fan = 20;
  // The fan is exact: 0, 20 and -20 degrees from the barrel, without bulletSpread.
  for (const Degrees turn : {0.F, Fan, -Fan}) SpawnOneFlameBullet(Rotated(muzzle->Right(), turn));
}

void FlamethrowerTurretItem::SpawnOneFlameBullet(Vec2 direction) {
  Bullet* flame = TakeBullet(muzzle->Position());
  if (flame == nullptr) {
    GameLogger::LogWarning("FlamethrowerTurretItem: Не удалось получить пулю из пула!");
    return;
  }
  flame->Initialize(direction, StatValue(StatType::FlameLength), RoundToInt(Attack()), BulletOwner::Player, false);
}

}  // namespace cinder
