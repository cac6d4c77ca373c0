#pragma once

#include "engine/content/fields.h"
#include "game/combat/enemies/bosses/boss_enemy.h"

namespace cinder {

/// A boss that neither moves nor shoots. The enemy mounted on it does the fighting, and falls with it.
class FortressBoss : public BossEnemy {
 public:
  void Describe(Fields& fields) override {
    BossEnemy::Describe(fields);
    fields("baseEnemy", baseEnemy);
  }

 protected:
  void Die() override {
    if (baseEnemy) baseEnemy->Crush();
    BossEnemy::Die();
  }

 private:
  Ref<BaseEnemy> baseEnemy;
};

}  // namespace cinder
