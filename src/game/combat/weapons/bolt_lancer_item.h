#pragma once

#include "engine/time/tween.h"
#include "game/combat/weapons/turret_item.h"

namespace cinder {

/// The bolt lancer: a flat, piercing shot that explodes when its fuse runs out.
class BoltLancerItem : public BallisticTurretItem {
 public:
  BoltLancerItem() : BallisticTurretItem("ArrowBullet", 15, /*highArc=*/false) {}

  void Describe(Fields& fields) override;
  void OnCreate() override;
  /// Its pool is built by its first shot.
  void RequestCreateBulletPool() override {}
  void ResetState() override;

 private:
  void Fire(Vec2 launchVelocity) override;
  void SpawnArrow(Vec2 launchVelocity);
  /// Lets the wheel fly, then winds a new bolt back in time for the next shot.
  void PlaySpinAnimation();
  void ShowLoaded();

  Seconds bulletLifeTime = 2;
  Ref<Object> mechanismTransform;
  Ref<Object> boltDisplay;
  float shotRotationRounds = 1;
  Seconds fastSpinDuration = 0.33F;

  Vec2 _initialBoltLocalPos{0};
  Tween _spin;
};

}  // namespace cinder
