#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/single_instance.h"
#include "game/combat/projectiles/bullet.h"

namespace cinder {

/// One named pool of projectiles. An inactive projectile is a free one.
struct BulletPoolEntry {
  void Describe(Fields& fields);

  std::string poolName;
  const Template* bulletPrefab = nullptr;
  int initialPoolSize = 10;

  std::vector<Ref<Bullet>> pool;  // empty until built
};

/// Keeps every projectile of the game, in pools that are built on demand and dropped at the end of a level.
class BulletPoolManager : public Component, public SingleInstance<BulletPoolManager> {
 public:
  void Describe(Fields& fields) override;
  void Initialize();

  void InitializePoolIfNeeded(std::string_view poolName);
  /// An inactive projectile, which the caller places and initialises at once. The pool grows if none is free.
  Bullet* GetBullet(std::string_view poolName);
  /// The same, or nothing if the pool holds another kind.
  template <class Kind>
  Kind* GetBullet(std::string_view poolName) {
    return dynamic_cast<Kind*>(GetBullet(poolName));
  }
  /// Destroys every projectile, also those in flight. None explodes.
  void ClearAllPools();

 private:
  BulletPoolEntry* FindEntry(std::string_view poolName);
  Bullet* Grow(BulletPoolEntry& entry);

  std::vector<BulletPoolEntry> bulletPools;
};

}  // namespace cinder
