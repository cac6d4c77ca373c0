/*
 * Declares a target-locking gun whose damage bonus and time since the last shot live between
 * frames, so that steady fire can build the bonus up and a pause can clear it.
 */
#pragma once

#include "game/combat/weapons/parts/recoil.h"
#include "game/combat/weapons/turret_item.h"

namespace cinder {

class GunTurretShellEjector;
class ParticleSystem;

/// The machine gun.
class GunTurretItem : public LockingTurretItem {
 public:
  GunTurretItem() : LockingTurretItem("GunTurretBullet") {}

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void UpdateItem(Seconds deltaTime) override;
  void RemoveCard(const CardConfig& card) override;

 private:
  bool PerformAction() override;
  void ShootBullet();

  float bulletSpeed = 20;  // units a second
  Degrees bulletSpread = 15;
  Recoil recoil;
  Ref<GunTurretShellEjector> shellEjector;
  Ref<ParticleSystem> muzzleParticle;

  float _continuousFireBonus = 0;  // a share of the damage
  // Set back by a shot only while the continuous-fire card is in force.
  Seconds _timeSinceLastShot = 0;
};

}  // namespace cinder
