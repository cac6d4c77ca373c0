#pragma once

#include <string_view>

#include "game/combat/projectiles/bullet_pool_manager.h"
#include "game/core/sound/audio_settings.h"
#include "game/garage/behaviour/active_item_base.h"

namespace cinder {

/// The base of every item that attacks. It has the `Range` and `Attack` stats, and most have a pool of projectiles.
class WeaponItem : public ActiveItemBase {
 public:
  void OnCreate() override;
  void RequestCreateBulletPool() override;

 protected:
  /// What one projectile carries.
  struct Hit {
    int damage = 0;
    bool isCritical = false;
  };

  explicit WeaponItem(std::string_view bulletPoolName) : _bulletPoolName(bulletPoolName) {}

  float Range() const { return StatValue(StatType::Range); }
  float Attack() const { return StatValue(StatType::Attack); }
  Seconds Cooldown() const { return StatValue(StatType::AttackSpeed); }

  /// Adds `CritChance` and `CritDamage`, which `RollHit` needs.
  void AddCriticalStats();
  Hit RollHit(float damage) const;

  /// A projectile of this weapon's pool, placed and ready to be initialised; null if there is none of that kind.
  template <class Kind = Bullet>
  Kind* TakeBullet(Vec2 position) const {
    Kind* bullet = BulletPoolManager::Instance->GetBullet<Kind>(_bulletPoolName);
    if (bullet != nullptr) bullet->GetObject().SetPosition(position);
    return bullet;
  }
  static void PlayShotSound(SoundEffectType sound);

  static constexpr float BaseCritDamage = 2;

 private:
  std::string_view _bulletPoolName;  // empty for a weapon without projectiles
};

}  // namespace cinder
