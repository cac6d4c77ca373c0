#pragma once

#include "engine/time/routine.h"
#include "game/combat/weapons/weapon_item.h"

namespace cinder {

class ParticleSystem;

/// The rocket silo: salvos of three, each rocket climbing out of sight to fall on a target of its own.
class RocketLauncherItem : public WeaponItem {
 public:
  RocketLauncherItem() : WeaponItem("RocketBullet") {}

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void ResetState() override;

 private:
  bool PerformAction() override;
  Routine FireRocketSequence();
  void FireRocket(Vec2 target);
  /// Counts the rocket, too.
  Hit NextHit();
  void PlayRecoilAnimation();
  void ShowLoaded();

  Ref<Object> launcherBarrel;
  float rocketUpSpeed = 20;      // units a second
  float rocketDownSpeed = 15;    // units a second
  float explosionRadius = 1.5F;  // units
  Ref<Object> rocketSprite;      // the rocket that waits in the tube
  Ref<Object> recoilTransform;
  float recoilPosOffset = -0.2F;  // units
  float targetScaleY = 0.8F;
  Curve recoilPositionCurve;
  Curve recoilScaleCurve;
  Seconds shotDelay = 0.4F;
  Seconds recoilAnimationDuration = 0.3F;
  Ref<ParticleSystem> muzzleParticle;  // optional
  int baseCritThreshold = 3;           // with the card, one rocket in so many is critical

  Vec2 _initialRecoilPos{0};
  Vec2 _initialRecoilScale{1};
  int _rocketShotCount = 0;
  Routine _salvo;
  bool _rocketBeenLaunched = false;
};

}  // namespace cinder
