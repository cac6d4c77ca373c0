#pragma once

#include "engine/scene/object.h"

namespace cinder {

class AnimationData;
class BoxCollider;
class ParticleSystem;
class SpriteRenderer;

/// The flag at a level's end. The train touching it wins the level.
class VictoryTrigger : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnUpdate(Seconds deltaTime) override;
  void OnContact(Collider& other) override;

 private:
  void Capture();

  Ref<BoxCollider> boxCollider;
  AnimationData* blackFlagAnimationData = nullptr;
  AnimationData* redFlagAnimationData = nullptr;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<ParticleSystem> circleEffect;  // when the flag is taken
  Ref<ParticleSystem> rayEffect;     // until then
  Seconds frameDuration = 0.1F;

  const AnimationData* currentAnimationData = nullptr;
  size_t currentFrame = 0;
  bool isVisible = false;
  Seconds timeSinceLastFrame = 0;
};

}  // namespace cinder
