/*
 * Tints a set of sprites for a short flash or for a death by fire. A hit only refills the
 * remaining time, and one coroutine counts it down and restores the normal colour.
 * `ResetHitEffect` is the common way back, stopping the flash before it repaints.
 */
#include "game/vitals/feedback/hit_effect.h"

#include "engine/content/fields.h"
#include "engine/render/drawables/sprite_renderer.h"

namespace cinder {

void HitEffectConfig::Describe(Fields& fields) {
  fields("normalColor", normalColor);
  fields("hitColor", hitColor);
  fields("flamethrowerDeathColor", flamethrowerDeathColor);
}

void HitEffect::Describe(Fields& fields) {
  fields("spriteRenderers", spriteRenderers);
  fields("flashDuration", flashDuration);
  fields.Required("hitEffectConfig", hitEffectConfig);
}

void HitEffect::OnCreate() {
  if (!spriteRenderers.empty()) return;
  for (SpriteRenderer* renderer : GetObject().GetAllInChildren<SpriteRenderer>())
    spriteRenderers.emplace_back(renderer);
}

// The fire tint survives disabling, because it leaves no flash time behind.
void HitEffect::OnDisable() {
  // The flash ends with the object, and would leave it red.
  if (_remainingFlashTime > 0) ResetHitEffect();
}

void HitEffect::PlayHitEffect() {
  if (!IsActiveAndEnabled()) return;
  // A running flash reads this field each frame. With 0.1 seconds, a second hit after 0.06 makes
  // the flash last about 0.16 in total.
  _remainingFlashTime = flashDuration;
  if (!_flash.IsRunning()) _flash = Flash();
}

Routine HitEffect::Flash() {
  SetSpritesColor(hitEffectConfig->HitColor());
  while (_remainingFlashTime > 0) {
    co_await NextFrame();
    _remainingFlashTime -= Time::Delta();
  }
  SetSpritesColor(hitEffectConfig->NormalColor());
}

void HitEffect::PlayFlameDeathEffect() {
  // The flash must be stopped first, or its end would paint the normal colour over the char.
  ResetHitEffect();
  SetSpritesColor(hitEffectConfig->FlamethrowerDeathColor());
}

void HitEffect::ResetHitEffect() {
  _flash.Stop();
  _remainingFlashTime = 0;
  SetSpritesColor(hitEffectConfig->NormalColor());
}

void HitEffect::SetSpritesColor(Color color) {
  for (const auto& renderer : spriteRenderers) {
    if (renderer) renderer->SetColor(color);
  }
}

}  // namespace cinder
