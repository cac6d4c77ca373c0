#pragma once

#include "game/combat/weapons/parts/recoil.h"
#include "game/combat/weapons/turret_item.h"

namespace cinder {

class ParticleSystem;

/// The gunner. He looks for the nearest target afresh before every shot.
class InfantryItem : public TurretItem {
 public:
  InfantryItem() : TurretItem("InfantryBullet", 30) {}

  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  bool PerformAction() override;
  /// `lift` is along the arms' up axis. False if the pool gave no bullet.
  bool ShootInfantryBullet(float lift, Degrees spread);
  void PlayShotEffects();

  float bulletSpeed = 20;  // units a second
  Degrees bulletSpread = 15;
  Recoil recoil;
  Ref<ParticleSystem> muzzleParticle;  // optional
};

}  // namespace cinder
