#pragma once

#include "engine/time/timer.h"
#include "game/combat/weapons/parts/recoil.h"
#include "game/combat/weapons/turret_item.h"

namespace cinder {

class GunTurretShellEjector;
class ParticleSystem;

/// The cannon: a slow, high shell that explodes where it lands.
class CannonItem : public BallisticTurretItem {
 public:
  CannonItem() : BallisticTurretItem("CannonBullet", 14, /*highArc=*/true) {}

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void ResetState() override;

 private:
  void Fire(Vec2 launchVelocity) override;
  void SpawnCannonShell(Vec2 launchVelocity);

  float baseExplosionRadius = 1.75F;  // units
  Seconds sequentialDelay = 0.25F;
  Recoil recoil;
  Ref<GunTurretShellEjector> shellEjector;
  Ref<ParticleSystem> muzzleParticle;  // optional

  Timer _secondShot;
};

}  // namespace cinder
