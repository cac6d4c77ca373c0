#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cinder {

class BaseEnemy;

/// Runs the enemies beneath it: initialises them when its level appears, updates them, and takes them away with it.
class EnemyManager : public Component {
 public:
  void OnEnable() override;
  void OnUpdate(Seconds deltaTime) override;
  void OnDisable() override { ClearAllEnemiesImmediate(); }

  /// Those that were still there at the last update, dead or alive.
  const std::vector<Ref<BaseEnemy>>& Enemies() const { return _enemies; }
  void ClearAllEnemiesImmediate();

 private:
  void FindAllEnemies();

  std::vector<Ref<BaseEnemy>> _enemies;
};

}  // namespace cinder
