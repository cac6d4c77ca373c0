#pragma once

// What the local mediation service puts on screen.

#include <functional>

#include "engine/scene/object.h"
#include "services/mediation.h"

namespace cinder {

class Button;
class Image;
class Label;
class Slider;

/// A simulated full-screen advert. The game stands still beneath it until its time is up or the player skips it.
class AdvertScreen : public Component {
 public:
  /// Whether it was watched to its end. The game is running again by then.
  Signal<bool> OnClosed;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  void Play(Seconds duration, bool rewarded);

 private:
  void Close(bool watched);

  Ref<Button> skipButton;
  Ref<Slider> progressBar;
  Ref<Label> countdownText;
  Ref<Object> rewardNote;  // warns that skipping forfeits the reward
  Ref<Object> rays;        // turns slowly
  Ref<Object> product;     // bobs
};

/// The simulated banner, across one edge of the screen and clear of the notch.
class BannerStrip : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate(Seconds /*deltaTime*/) override { Fit(); }

  void Show(BannerPosition position, Color color);
  /// In canvas units, without the notch.
  float Height() const { return height; }

 private:
  void Fit();

  Ref<Image> background;
  Ref<Object> advert;
  float height = 100;

  BannerPosition _position = BannerPosition::BottomCenter;
};

/// Asks whether adverts may be chosen to suit the player.
class ConsentDialog : public Component {
 public:
  Signal<bool> OnAnswered;

  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  void Answer(bool consents);

  Ref<Button> acceptButton;
  Ref<Button> declineButton;
};

}  // namespace cinder
