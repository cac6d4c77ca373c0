#pragma once

#include "game/combat/weapons/turret_item.h"

namespace cinder {

class AudioSource;

/// The flamethrower. Its `FlameLength` stat is the speed of its flames, and so their reach.
class FlamethrowerTurretItem : public LockingTurretItem {
 public:
  FlamethrowerTurretItem() : LockingTurretItem("FlamethrowerFlameBullet") {}

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void ResetState() override;

 private:
  bool PerformAction() override;
  void ShootFlameBullet();
  void SpawnOneFlameBullet(Vec2 direction);

  Degrees bulletSpread = 8;
  float baseBulletSpeed = 10;  // units a second
  Ref<AudioSource> flameAudioSource;
};

}  // namespace cinder
