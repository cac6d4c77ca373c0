#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace cinder {

class AnimationData;
class Bullet;

/// How a projectile's picture changes in flight.
class BulletAnimationStrategy : public Asset {
 public:
  virtual void InitializeAnimation(Bullet& /*bullet*/) const {}
  /// `lifeProgress` runs from 0 at the launch to 1 at the end of the lifetime.
  virtual void UpdateAnimation(Bullet& bullet, float lifeProgress) const = 0;
};

/// Goes round and round a list of sprites.
class BulletSpriteSwapMultiAnimationStrategy : public BulletAnimationStrategy {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void InitializeAnimation(Bullet& bullet) const override { UpdateAnimation(bullet, 0); }
  void UpdateAnimation(Bullet& bullet, float lifeProgress) const override;

 private:
  std::vector<const Sprite*> sprites;
  Seconds swapInterval = 0.1F;
};

/// A puff of flame: it swells, cools and slows down.
class FlamethrowerAnimationStrategy : public BulletAnimationStrategy {
 public:
  void Describe(Fields& fields) override;
  void InitializeAnimation(Bullet& bullet) const override;
  void UpdateAnimation(Bullet& bullet, float lifeProgress) const override;

 private:
  Curve sizeCurve;
  float initialSize = 2;            // the scale at which the curve reads 1
  float velocityDampening = 0.05F;  // the share of its speed that it loses in a second
  Curve frameOverTimeCurve;
  const AnimationData* animationData = nullptr;
};

}  // namespace cinder
