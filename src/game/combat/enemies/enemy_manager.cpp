/*
 * Collects the enemies beneath its object when enabled, initialises them, and from then on drives
 * their updates from one list. Enemies added beneath it later are not picked up until it is
 * enabled again.
 */
#include "game/combat/enemies/enemy_manager.h"

#include "game/combat/enemies/base_enemy.h"
#include "game/core/game_logger.h"

namespace cinder {

void EnemyManager::OnEnable() {
  FindAllEnemies();
  for (const auto& enemy : _enemies) enemy->InitializeEnemy();
}

void EnemyManager::FindAllEnemies() {
  const auto found = GetObject().GetAllInChildren<BaseEnemy>();
  _enemies.assign(found.begin(), found.end());
  GameLogger::Log("Найдено врагов: {}", _enemies.size());
}

void EnemyManager::OnUpdate(Seconds deltaTime) {
  // Destroyed enemies are dropped first, since the loop below uses the references without testing
  // them.
  std::erase_if(_enemies, [](const Ref<BaseEnemy>& enemy) { return !enemy.IsAlive(); });
  // Each enemy is asked for a few turns ahead: a crowd's lie all over memory.
  constexpr size_t Ahead = 4;
  for (size_t i = _enemies.size(); i > 0; --i) {
    // With ten enemies, the turn of index 9 prefetches index 5. The last four turns have nothing
    // left to fetch.
    if (i > Ahead) _enemies[i - 1 - Ahead].Prefetch();
    _enemies[i - 1]->EnemyUpdate(deltaTime);
  }
}

void EnemyManager::ClearAllEnemiesImmediate() {
  // The list is emptied before anything is destroyed; references that died since the last update
  // are skipped.
  for (const auto& enemy : std::exchange(_enemies, {})) {
    if (enemy) enemy->GetObject().Destroy();
  }
}

}  // namespace cinder
