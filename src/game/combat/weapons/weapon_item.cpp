/*
 * Gives attacking items their stats and projectile pool, and rolls the damage of a single hit.
 */
#include "game/combat/weapons/weapon_item.h"

#include "game/core/sound/sounds.h"

namespace cinder {

void WeaponItem::OnCreate() {
  ActiveItemBase::OnCreate();
  AddStat(StatType::Range, GetItem().Data().BaseRange());
  AddStat(StatType::Attack, GetItem().EffectiveValue());
}

void WeaponItem::RequestCreateBulletPool() {
  if (!_bulletPoolName.empty()) BulletPoolManager::Instance->InitializePoolIfNeeded(_bulletPoolName);
}

void WeaponItem::AddCriticalStats() {
  AddStat(StatType::CritChance, 0);
  AddStat(StatType::CritDamage, BaseCritDamage);
}

// The comparison is strict, so a chance of 0 never crits, even on a roll of 0. With the base
// multiplier of 2, a critical hit turns 10 damage into 20.
WeaponItem::Hit WeaponItem::RollHit(float damage) const {
  const bool isCritical = StatValue(StatType::CritChance) > static_cast<float>(Random::Game().Range(0, 100));
  return {RoundToInt(isCritical ? damage * StatValue(StatType::CritDamage) : damage), isCritical};
}

void WeaponItem::PlayShotSound(SoundEffectType sound) {
  AudioControllerSoundExtensions::Play(sound, AudioController::playerVolume, /*randomPitch=*/true);
}

}  // namespace cinder
