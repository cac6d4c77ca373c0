#pragma once

#include <vector>

#include "game/combat/enemies/base_enemy.h"
#include "game/combat/projectiles/bullet.h"
#include "game/vitals/health_component.h"
#include "support/fight_test.h"

namespace cinder {

/// A fight in which the train is unarmed and all but indestructible, and its view wakes enemies as in a level.
class EnemyTest : public FightTest {
 protected:
  static constexpr float FullHealth = 10000;

  /// Starts afresh. `ground` is the line of the track, from left to right.
  void Begin(int framesPerSecond = 60, const std::vector<Vec2>& ground = {{-20, 0}, {500, 0}});
  /// A level of one template of content/data/enemies, a frame old; `params` is JSON.
  Object& Level(std::string_view id, Vec2 position, std::string_view params = "{}");
  /// The first `T` of such a level.
  template <class T = BaseEnemy>
  T& Spawn(std::string_view id, Vec2 position, std::string_view params = "{}") {
    return *Level(id, position, params).GetInChildren<T>();
  }

  static float TrainX() { return Train().GetMovingTargetTransform().Position().x; }
  static float Wounds() { return FullHealth - TrainHealth(); }
  static float Experience();
  /// The x that lies this far ahead of the train's aim point.
  static float Ahead(float distance) { return Train().GetEnemyTargetTransform().Position().x + distance; }
  static void Slay(BaseEnemy& enemy, DamageType type = DamageType::Normal) { enemy.TakeDamage(1e6F, type, false); }
  static std::vector<Bullet*> ShotsInFlight() { return Active<Bullet>(); }
};

}  // namespace cinder
