/*
 * Picks a bullet's sprite from the share of its lifetime that has passed, and for flames sets the
 * scale and the speed too. The strategies hold settings only and write their results to the
 * bullet, so one of them can serve many bullets at once.
 */
#include "game/combat/projectiles/strategies/animation_strategies.h"

#include "engine/render/drawables/sprite_renderer.h"
#include "engine/time/time.h"
#include "game/combat/projectiles/bullet.h"
#include "game/vitals/animation_data.h"

namespace cinder {

void BulletSpriteSwapMultiAnimationStrategy::Describe(Fields& fields) {
  fields.Required("sprites", sprites);
  fields("swapInterval", swapInterval);
}

void BulletSpriteSwapMultiAnimationStrategy::Validate() {
  if (sprites.empty() || swapInterval <= 0)
    throw ContentError("it needs at least one sprite, and a swapInterval above 0");
}

void BulletSpriteSwapMultiAnimationStrategy::UpdateAnimation(Bullet& bullet, float lifeProgress) const {
  SpriteRenderer* renderer = bullet.GetSpriteRenderer();
  if (renderer == nullptr || sprites.empty()) return;
  // The time flown over the interval, rounded down: 0.85 s at 0.1 s a sprite is 8 swaps, which
  // among 3 sprites shows index 2.
  const auto swaps = static_cast<size_t>(bullet.LifeTime() * lifeProgress / swapInterval);
  renderer->SetSprite(sprites[swaps % sprites.size()]);
}

void FlamethrowerAnimationStrategy::Describe(Fields& fields) {
  fields("sizeCurve", sizeCurve);
  fields("initialSize", initialSize);
  fields("velocityDampening", velocityDampening);
  fields("frameOverTimeCurve", frameOverTimeCurve);
  fields.Required("animationData", animationData);
}

void FlamethrowerAnimationStrategy::InitializeAnimation(Bullet& bullet) const {
  // Hidden until the first update, so that the size from an earlier flight does not show.
  if (Object* picture = bullet.SpriteTransform()) picture->SetLocalScale(0.F);
}

void FlamethrowerAnimationStrategy::UpdateAnimation(Bullet& bullet, float lifeProgress) const {
  if (Object* picture = bullet.SpriteTransform())
    picture->SetLocalScale(initialSize * sizeCurve.Evaluate(lifeProgress));

  const std::vector<const Sprite*>& frames = animationData->animationSprites;
  if (SpriteRenderer* renderer = bullet.GetSpriteRenderer(); renderer != nullptr && !frames.empty()) {
    // Of 8 frames, a curve value of 0.5 picks frame 4. A value of 1 gives 8, one past the end,
    // which the `min` below brings back to 7.
    const auto frame =
        static_cast<size_t>(Clamp01(frameOverTimeCurve.Evaluate(lifeProgress)) * static_cast<float>(frames.size()));
    renderer->SetSprite(frames[std::min(frame, frames.size() - 1)]);
  }
  // Takes a share of the present speed, so the loss shrinks as the flame slows. The clamp keeps a
  // long frame from turning the speed negative.
  bullet.SetSpeed(Lerp(bullet.Speed(), 0.F, Clamp01(velocityDampening * Time::Delta())));
}

}  // namespace cinder
