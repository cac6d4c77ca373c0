/*
 * Plays a banner's whole life as one tween sequence that ends by destroying the popup, so whoever
 * opens one need not close it. Durations come from the content, with defaults from the
 * constructor; the start delay is set by the constructor alone.
 */
#include "game/raid/popups/banners.h"

#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace cinder {

void Banner::Describe(Fields& fields) {
  fields.Required("animationTransform", animationTransform);
  fields("canvasGroup", canvasGroup);
  fields("scaleCurve", scaleCurve);
  fields("curveDuration", curveDuration);
  fields("displayDuration", displayDuration);
  fields("fadeDuration", fadeDuration);
}

void Banner::Activate() {
  // Scale zero hides the banner during its start delay. With the defaults a MissionStartPopup
  // lasts 1 + 1 + 1 + 0.5 = 3.5 seconds and a StageClearPopup 0.5 + 1 + 3 + 0.5 = 5.
  animationTransform->SetLocalScale(0);
  const Sequence show = Sequence(this)
                            .AppendInterval(_startDelay)
                            .Append(TweenScale(*animationTransform, Vec2{1}, curveDuration).SetEase(scaleCurve))
                            .AppendInterval(displayDuration);
  if (canvasGroup) {
    canvasGroup->SetAlpha(1);
    show.Append(TweenAlpha(*canvasGroup, 0, fadeDuration));
  }
  show.OnComplete([this] { DestroyPopup(); });
}

void MissionStartPopup::Describe(Fields& fields) {
  Banner::Describe(fields);
  fields("messageText", messageText);
}

void MissionStartPopup::Initialize(std::string_view message) {
  if (messageText) messageText->SetText(message);
}

}  // namespace cinder
