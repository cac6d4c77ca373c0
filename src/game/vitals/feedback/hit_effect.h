#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace cinder {

class SpriteRenderer;

/// The tints of a `HitEffect`.
class HitEffectConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  Color NormalColor() const { return normalColor; }
  Color HitColor() const { return hitColor; }
  Color FlamethrowerDeathColor() const { return flamethrowerDeathColor; }

 private:
  Color normalColor = Color::White;
  Color hitColor = Color::Red;
  Color flamethrowerDeathColor = Color::Black;
};

/// Flashes the sprites of whatever was hit, and chars them when it burns.
class HitEffect : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;

  /// A hit during a flash prolongs it.
  void PlayHitEffect();
  /// The colour stays until `ResetHitEffect`.
  void PlayFlameDeathEffect();
  void ResetHitEffect();
  void SetSpritesColor(Color color);

 private:
  Routine Flash();

  std::vector<Ref<SpriteRenderer>> spriteRenderers;  // if none are listed, all on and beneath this object
  Seconds flashDuration = 0.1F;
  const HitEffectConfig* hitEffectConfig = nullptr;

  Seconds _remainingFlashTime = 0;
  Routine _flash;
};

}  // namespace cinder
