#pragma once

#include "engine/content/fields.h"
#include "game/core/popups/popup.h"

namespace cinder {

class CanvasGroup;
class Label;

/// A heading that scales in, stays a while, fades and closes by itself, all in game time. It blocks nothing.
class Banner : public IPopup {
 public:
  void Describe(Fields& fields) override;
  void Activate() override;

 protected:
  Banner(Seconds startDelay, Seconds defaultDisplayDuration)
      : _startDelay(startDelay), displayDuration(defaultDisplayDuration) {}

 private:
  Seconds _startDelay;

  Ref<Object> animationTransform;
  Ref<CanvasGroup> canvasGroup;  // optional; without one there is no fade
  Curve scaleCurve{std::vector<Vec2>{{0, 1}}};
  Seconds curveDuration = 1;
  Seconds displayDuration;
  Seconds fadeDuration = 0.5F;
};

/// Shown as the train sets off.
class MissionStartPopup : public Banner {
 public:
  MissionStartPopup() : Banner(1, 1) {}

  void Describe(Fields& fields) override;
  void Initialize(std::string_view message);

 private:
  Ref<Label> messageText;  // optional
};

/// Shown when a level is won.
class StageClearPopup : public Banner {
 public:
  StageClearPopup() : Banner(0.5F, 3) {}
};

}  // namespace cinder
