#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/single_instance.h"
#include "game/vitals/pool.h"

namespace cinder {

/// Explosions, smoke and sparkles, pooled by name. An effect's template deactivates itself when it has played.
class EffectPoolManager : public Component, public SingleInstance<EffectPoolManager> {
 public:
  /// `PlayEffect` on the instance; without one, a warning in the name of `caller`.
  static void Play(std::string_view poolName, Vec2 position, std::string_view caller = "EffectPoolManager");

  void Describe(Fields& fields) override;

  /// Becomes `Instance`.
  void Initialize();
  /// Builds every pool afresh: at the start of a raid.
  void InitializePools();
  /// An inactive effect; null if no pool of that name is built.
  Object* GetEffect(std::string_view poolName);
  void PlayEffect(std::string_view poolName, Vec2 position);
  /// At the end of a level.
  void ClearToInitialPoolSize();
  /// On the return to the lobby.
  void ClearPools();

 private:
  std::vector<NamedPool<Object>> effectPools;
};

}  // namespace cinder
