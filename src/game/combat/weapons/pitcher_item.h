#pragma once

#include "engine/time/tween.h"
#include "game/combat/weapons/weapon_item.h"

namespace cinder {

/// The pitcher. It takes no aim: while any enemy is in range it bowls balls that hop away along the ground.
class PitcherItem : public WeaponItem {
 public:
  PitcherItem() : WeaponItem("PitcherBounceBullet") {}

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void ResetState() override;
  void ApplyCard(const CardConfig& card) override;

 private:
  bool PerformAction() override;
  /// Counts the throw, too.
  int BallsForNextThrow();
  void SpawnPitcherBullets();
  void ShowBall(float height);

  Ref<Object> rotationTransform;  // the arm
  Ref<Object> bulletDisplay;      // the ball in its cup
  Seconds rotationAnimationDuration = 0.5F;
  Degrees targetRotationAngle = -90;
  int bounceCount = 9;
  float horizontalSpeed = 1.6F;     // units a second
  float initialVerticalSpeed = 10;  // units a second
  float reloadDropHeight = 0.5F;    // units
  Seconds reloadAnimationDuration = 0.4F;
  float bulletVerticalSpacing = 0.75F;  // units

  Vec2 _bulletDisplayInitialLocalPos{0};
  Tween _throw;
  int _attackCounter = 0;
};

}  // namespace cinder
