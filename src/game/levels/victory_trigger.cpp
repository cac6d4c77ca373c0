/*
 * Reveals the flag, animates it and turns its capture into a level victory. Contact with the enemy
 * activation layer starts the rays and the animation, and contact with the player's health layer
 * captures the flag. Both kinds of contact pass through one collider, whose enabled state also
 * records whether the flag is still to be taken.
 */
#include "game/levels/victory_trigger.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "game/core/global_events.h"
#include "game/core/layers.h"
#include "game/vitals/animation_data.h"

namespace cinder {

void VictoryTrigger::Describe(Fields& fields) {
  fields.Required("boxCollider", boxCollider);
  fields.Required("blackFlagAnimationData", blackFlagAnimationData);
  fields.Required("redFlagAnimationData", redFlagAnimationData);
  fields.Required("spriteRenderer", spriteRenderer);
  fields.Required("circleEffect", circleEffect);
  fields.Required("rayEffect", rayEffect);
  fields("frameDuration", frameDuration);
}

void VictoryTrigger::OnCreate() { currentAnimationData = blackFlagAnimationData; }

void VictoryTrigger::OnContact(Collider& other) {
  // Several of the train's colliders may arrive in the same step.
  if (!boxCollider->IsEnabled()) return;
  const Layer layer = other.GetObject().GetLayer();
  if (layer == CollisionLayers::PlayerHealth) {
    Capture();
  } else if (layer == CollisionLayers::EnemyActivationTrigger) {
    isVisible = true;
    rayEffect->Play();
  }
}

void VictoryTrigger::Capture() {
  // Switched off before anything else, so further contacts in this step stop at the check in
  // `OnContact` and victory is raised once.
  boxCollider->SetEnabled(false);
  GlobalEvents::RaiseLevelVictory();
  currentAnimationData = redFlagAnimationData;
  // The red list may be shorter than the black one, so the old index could lie past its end.
  currentFrame = 0;
  circleEffect->Play();
  rayEffect->Stop();
}

void VictoryTrigger::OnUpdate(Seconds deltaTime) {
  if (!isVisible) return;
  timeSinceLastFrame += deltaTime;
  if (timeSinceLastFrame < frameDuration) return;
  // Surplus time is dropped: at 0.1 per frame, an update of 0.25 still advances one picture.
  timeSinceLastFrame = 0;
  const auto& frames = currentAnimationData->animationSprites;
  if (frames.empty()) return;
  spriteRenderer->SetSprite(frames[currentFrame]);
  currentFrame = (currentFrame + 1) % frames.size();
}

}  // namespace cinder
