/*
 * Hands out bullets from named pools, building each pool when it is first needed. `Validate`
 * rejects an entry whose template is missing or has no Bullet on its root. Both the early
 * preparation and `GetBullet` go through `InitializePoolIfNeeded`, so a pool that is already built
 * is not built again.
 */
#include "game/combat/projectiles/bullet_pool_manager.h"

#include "game/core/game_logger.h"

namespace cinder {

void BulletPoolManager::Describe(Fields& fields) { fields("bulletPools", bulletPools); }

void BulletPoolManager::Validate() {
  for (const NamedPool<Bullet>& entry : bulletPools) {
    if (entry.prefab == nullptr || entry.prefab->Peek<Bullet>() == nullptr) {
      throw ContentError(fmt::format("pool \"{}\" needs a template with a Bullet on its root", entry.poolName));
    }
  }
}

void BulletPoolManager::Initialize() { (void)ClaimInstance(); }

void BulletPoolManager::InitializePoolIfNeeded(std::string_view poolName) {
  NamedPool<Bullet>* entry = FindPool(bulletPools, poolName);
  if (entry == nullptr) {
    GameLogger::LogWarning("BulletPoolManager: Пул с именем \"{}\" не найден в списке.", poolName);
  } else if (entry->prefab == nullptr) {
    GameLogger::LogError("BulletPoolManager: Для пула \"{}\" не задан префаб пули.", poolName);
  } else if (!entry->pool.IsBuilt()) {
    // Passes the manager's own object to the pool being built.
    entry->Build(GetObject());
  }
}

Bullet* BulletPoolManager::GetBullet(std::string_view poolName) {
  if (NamedPool<Bullet>* entry = FindPool(bulletPools, poolName)) {
    if (!entry->pool.IsBuilt()) InitializePoolIfNeeded(poolName);
    // Checked again because an entry without a template is still unbuilt after the attempt.
    if (entry->pool.IsBuilt()) return &entry->pool.Get();
  }
  GameLogger::LogWarning("BulletPoolManager: Пул с именем \"{}\" не найден. Создаётся новый пул с initialPoolSize=10.",
                         poolName);
  GameLogger::LogError("BulletPoolManager: Для нового пула \"{}\" не задан префаб пули.", poolName);
  // The caller must be ready for null: a missing pool costs a shot and two log entries but does
  // not throw.
  return nullptr;
}

void BulletPoolManager::ClearAllPools() {
  // The entries keep their names and templates, so a later `GetBullet` can build an emptied pool
  // anew.
  for (NamedPool<Bullet>& entry : bulletPools) entry.pool.Drop();
}

}  // namespace cinder
