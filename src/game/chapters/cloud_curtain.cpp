/*
 * Sweeps the clouds in from one side, runs a callback while they cover the map, and sweeps them
 * out at the other.
 */
#include "game/chapters/cloud_curtain.h"

#include "engine/content/fields.h"
#include "game/chapters/map_controller.h"

namespace cinder {

void CloudCurtain::Describe(Fields& fields) {
  fields("clouds", clouds);
  fields("travelOffset", travelOffset);
  fields("halfDuration", halfDuration);
}

void CloudCurtain::OnCreate() {
  if (clouds) clouds->SetActive(false);
}

void CloudCurtain::Play(bool toRight, std::function<void()> onHidden) {
  // Both paths below call it without a check.
  if (!onHidden) onHidden = [] {};
  if (!clouds) {
    // Without clouds the caller's change still has to happen, so it happens at once.
    onHidden();
    return;
  }
  _currentTween.Kill();
  // With an offset of 15, a sweep to the right runs from -15 through 0 to 15.
  const float end = toRight ? travelOffset : -travelOffset;
  clouds->SetLocalPosition({-end, clouds->LocalPosition().y});
  clouds->SetActive(true);
  _currentTween = Sequence(this)
                      .Append(TweenLocalX(*clouds, 0, halfDuration).SetEase(Ease::InQuad))
                      .AppendCallback(std::move(onHidden))
                      .Append(TweenLocalX(*clouds, end, halfDuration))
                      .OnComplete([this] { clouds->SetActive(false); });
}

EdgeTravelCurtain::EdgeTravelCurtain(CloudCurtain& clouds, const MapController& map) : curtain(clouds) {
  // Read once, and it stays set on the shared curtain for direct calls of Play too.
  curtain->SetHalfDuration(map.TransitionDuration());
}

}  // namespace cinder
