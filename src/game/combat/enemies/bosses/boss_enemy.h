#pragma once

#include <string>

#include "game/combat/enemies/base_enemy.h"

namespace cinder {

class Animator;
class BossHealthPopup;
class ParticleSystem;

/// An enemy with a name, a health bar across the screen and its own music. Its death wins the level.
class BossEnemy : public BaseEnemy {
 public:
  void Describe(Fields& fields) override;
  void OnDestroy() override;

  /// Adds the bonus of the player's boss-damage cards.
  void TakeDamage(float damage, DamageType damageType, bool isCritical) override;

 protected:
  /// Opens the popup, whose health component becomes the boss's own.
  void InitializeHealth() override;
  void OnActivated() override;
  void Die() override;

 private:
  std::string bossName;
  Ref<ParticleSystem> deathExplosion;
  Ref<Animator> wreckAnimator;  // optional: gets "IsDead", for a kind with no death clip of its own

  Ref<BossHealthPopup> _bossHealthPopup;
};

}  // namespace cinder
