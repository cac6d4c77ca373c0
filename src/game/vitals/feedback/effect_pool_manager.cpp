/*
 * Plays named effects from pools kept on a single instance. The instance is claimed first and the
 * pools are built separately by `InitializePools`; until then a request finds nothing to play. A
 * static call goes through the instance to `GetEffect`, and the effect is then placed and
 * activated. Problems are logged and skipped, so a missing effect does not stop the caller.
 */
#include "game/vitals/feedback/effect_pool_manager.h"

#include "game/core/game_logger.h"

namespace cinder {

void EffectPoolManager::Play(std::string_view poolName, Vec2 position, std::string_view caller) {
  if (Instance) {
    Instance->PlayEffect(poolName, position);
  } else {
    GameLogger::LogWarning("{}: EffectPoolManager.Instance не найден!", caller);
  }
}

void EffectPoolManager::Describe(Fields& fields) { fields("effectPools", effectPools); }

void EffectPoolManager::Initialize() { std::ignore = ClaimInstance(); }

// A faulty entry is skipped with a warning and the rest are still built.
void EffectPoolManager::InitializePools() {
  for (auto& entry : effectPools) {
    if (entry.poolName.empty()) {
      GameLogger::LogWarning("EffectPoolManager: Один из пулов эффектов не имеет имени.");
    } else if (entry.prefab == nullptr) {
      GameLogger::LogWarning("EffectPoolManager: Пул \"{}\" не имеет назначенного префаба эффекта.", entry.poolName);
    } else {
      entry.Build(GetObject());
    }
  }
}

Object* EffectPoolManager::GetEffect(std::string_view poolName) {
  auto* entry = FindPool(effectPools, poolName);
  if (entry == nullptr) GameLogger::LogWarning("EffectPoolManager: Пул с именем \"{}\" не найден.", poolName);
  // An entry that exists but was never built gives null without a warning; only an unknown name is
  // logged.
  return entry != nullptr && entry->pool.IsBuilt() ? &entry->pool.Get() : nullptr;
}

void EffectPoolManager::PlayEffect(std::string_view poolName, Vec2 position) {
  Object* effect = GetEffect(poolName);
  if (effect == nullptr) return;
  // Moved while still inactive, so that it does not start at the place of its last use.
  effect->SetPosition(position);
  effect->SetActive(true);
}

void EffectPoolManager::ClearToInitialPoolSize() {
  for (auto& entry : effectPools) entry.pool.ClearToInitialPoolSize();
}

void EffectPoolManager::ClearPools() {
  for (auto& entry : effectPools) entry.pool.ClearPool();
}

}  // namespace cinder
