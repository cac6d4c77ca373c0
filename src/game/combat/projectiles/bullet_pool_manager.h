#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/single_instance.h"
#include "game/combat/projectiles/bullet.h"
#include "game/vitals/pool.h"

namespace cinder {

/// Keeps every projectile of the game, in pools that are built on demand and dropped at the end of a level.
class BulletPoolManager : public Component, public SingleInstance<BulletPoolManager> {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  /// Becomes `Instance`.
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
  std::vector<NamedPool<Bullet>> bulletPools;
};

}  // namespace cinder
