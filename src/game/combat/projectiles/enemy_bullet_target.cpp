/*
 * Gives a projectile hit points of its own. `Initialize` refills them for each flight, scaled by
 * the raid's chapter and level; `TakeDamage` drains them and raises `OnDeath` once they are gone.
 */
#include "game/combat/projectiles/enemy_bullet_target.h"

#include "game/items/raid_context.h"
#include "game/vitals/feedback/damage_text_pool_manager.h"
#include "game/vitals/feedback/hit_effect.h"

namespace cinder {

// The two gains multiply: chapter 3, level 5 gives 1.4 * (1.4 * 50) = 98.
float BulletData::GetScaledHealth(int chapter, int level) const {
  constexpr float GainPerChapter = 0.2F;
  constexpr float GainPerLevel = 0.1F;
  return (1 + GainPerLevel * static_cast<float>(level - 1)) *
         ((1 + GainPerChapter * static_cast<float>(chapter - 1)) * BaseHealth);
}

void EnemyBulletTarget::Describe(Fields& fields) {
  fields("hitEffect", hitEffect);
  fields("bulletData", bulletData);
}

void EnemyBulletTarget::Initialize() {
  const RaidContext& raid = RaidContext::Get();
  _currentHealth = bulletData.GetScaledHealth(raid.chapterNumber, raid.LevelNumber());
  _isDead = false;
  _isActivated = true;
  if (hitEffect) hitEffect->ResetHitEffect();
}

void EnemyBulletTarget::TakeDamage(float damage, DamageType /*damageType*/, bool isCritical) {
  if (!_isActivated || _isDead) return;
  _currentHealth -= damage;
  if (hitEffect) hitEffect->PlayHitEffect();
  DamageTextPoolManager::Show(damage, CenterPosition(), isCritical ? DamageTextType::Critical : DamageTextType::Damage);
  if (_currentHealth > 0) return;
  // Marked dead before the signal, so that damage dealt by a subscriber stops at the check above.
  Dead();
  OnDeath.Raise();
}

}  // namespace cinder
