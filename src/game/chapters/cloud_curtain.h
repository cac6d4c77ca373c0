#pragma once

#include <functional>

#include "engine/time/tween.h"

namespace cinder {

class MapController;

/// A bank of clouds that sweeps across the map and hides it for a moment.
class CloudCurtain : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  Seconds HalfDuration() const { return halfDuration; }
  void SetHalfDuration(Seconds duration) { halfDuration = duration; }
  /// `onHidden`, if given, runs when the screen is covered.
  void Play(bool toRight, std::function<void()> onHidden);

 private:
  Ref<Object> clouds;            // optional
  float travelOffset = 15;       // units from the middle to where the clouds begin and end
  Seconds halfDuration = 0.75F;  // to close, and again to open
  Tween _currentTween;
};

/// The curtain, timed to close while the marker travels to one edge and to open while it comes in from the other.
class EdgeTravelCurtain {
 public:
  EdgeTravelCurtain(CloudCurtain& clouds, const MapController& map);

  void PlayForward(std::function<void()> onHidden = {}) { curtain->Play(true, std::move(onHidden)); }
  void PlayBackward(std::function<void()> onHidden = {}) { curtain->Play(false, std::move(onHidden)); }

 private:
  Ref<CloudCurtain> curtain;
};

}  // namespace cinder
