/*
 * Turns damage and heal notices into a short coloured flash of one image. Each notice ends in
 * `Flash`, which replaces a flash still running, so the latest one wins. The amount carried by the
 * notice is ignored.
 */
#include "game/core/widgets/vignette_controller.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"

namespace cinder {

void VignetteController::Describe(Fields& fields) {
  fields.Required("_vignetteImage", _vignetteImage);
  fields("_damageShowTime", _damageShowTime);
  fields("_healShowTime", _healShowTime);
  fields("_damageColor", _damageColor);
  fields("_healColor", _healColor);
  fields("_fadeCurve", _fadeCurve);
}

// A flash cut short by disabling may have left the image showing.
void VignetteController::OnEnable() { _vignetteImage->SetEnabled(false); }

void VignetteController::OnDisable() { _fade.Kill(); }

void VignetteController::Watch(Signal<int>& damaged, Signal<int>& healed) {
  damaged.Subscribe(this, [this](int) { Flash(_damageColor, _damageShowTime); });
  healed.Subscribe(this, [this](int) { Flash(_healColor, _healShowTime); });
}

void VignetteController::Flash(Color color, Seconds duration) {
  // The subscriptions belong to the component, not to its enabled spell, so notices can still come
  // while it is off.
  if (!IsActiveAndEnabled()) return;
  const auto fade = [this, color](float t) {
    // The curve scales the colour's own alpha: 0.8 where the curve gives 0.5 shows as 0.4.
    _vignetteImage->SetColor(color.WithAlpha(color.a * _fadeCurve.Evaluate(t)));
  };
  // The old tween goes first, or its completion would hide the image in the middle of the new
  // flash.
  _fade.Kill();
  _vignetteImage->SetEnabled(true);
  _vignetteImage->SetColor(color);
  // Linear, so that the curve alone shapes the fade.
  _fade = TweenProgress(this, duration, fade).SetEase(Ease::Linear).OnComplete([this] {
    _vignetteImage->SetEnabled(false);
  });
}

}  // namespace cinder
