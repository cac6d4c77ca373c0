#pragma once

#include "engine/base/signal.h"
#include "engine/content/fields.h"
#include "game/combat/targeting/targetable.h"

namespace cinder {

class HitEffect;

/// How much it takes to shoot a projectile down.
struct BulletData {
  void Describe(Fields& fields) { fields("BaseHealth", BaseHealth); }
  /// Chapters and levels count from 1.
  float GetScaledHealth(int chapter, int level) const;

  float BaseHealth = 50;
};

/// Makes an enemy's grenade, bomb or rocket something that the train's weapons can shoot down.
class EnemyBulletTarget : public Component, public ITargetable {
 public:
  void Describe(Fields& fields) override;

  /// Brings it to life, at full health, for a new flight.
  void Initialize();
  /// Takes it out of the weapons' sights without raising `OnDeath`.
  void Dead() { _isDead = true; }

  Vec2 CenterPosition() const override { return Position(); }
  bool IsActivated() const override { return _isActivated; }
  bool IsDead() const override { return _isDead; }
  void TakeDamage(float damage, DamageType damageType, bool isCritical) override;

  Signal<> OnDeath;

 private:
  Ref<HitEffect> hitEffect;
  BulletData bulletData;

  float _currentHealth = 0;
  bool _isDead = false;
  bool _isActivated = false;
};

}  // namespace cinder
