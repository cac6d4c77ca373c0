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
  std::erase_if(_enemies, [](const Ref<BaseEnemy>& enemy) { return !enemy.IsAlive(); });
  for (auto enemy = _enemies.rbegin(); enemy != _enemies.rend(); ++enemy) (*enemy)->EnemyUpdate(deltaTime);
}

void EnemyManager::ClearAllEnemiesImmediate() {
  for (const auto& enemy : std::exchange(_enemies, {})) {
    if (enemy) enemy->GetObject().Destroy();
  }
}

}  // namespace cinder
