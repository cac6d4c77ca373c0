#pragma once

#include "engine/base/current.h"
#include "engine/base/named_enum.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace cinder {
class AudioSettings;
}

namespace cinder::Vornhale {

NAMED_ENUM(AllowedFrameRates, Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120);

/// What the game asks of the screen.
struct ScreenSettings {
  static constexpr int NeverSleep = -1;

  bool setFrameRateAutomatically = false;  // follow the display's refresh rate, where it is known
  AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
  AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;  // not applied by `Initialise`
  int sleepTimeout = NeverSleep;                                       // any other value leaves dimming to the system

  void Describe(Fields& fields);
  void Initialise() const;
};

/// Creates the framework's tween engine.
class TweenInitModule : public Asset {
 public:
  void Describe(Fields& fields) override;
  void CreateComponent(Object& host) const;

 private:
  int tweensPerFrameCount = 300;
  int tweensPerPhysicsStepCount = 30;
  int tweensAfterFrameCount = 0;
  bool enableSystemLogs = false;
};

/// Creates the audio controller, on an object of its own.
class AudioControllerInitModule : public Asset {
 public:
  void Describe(Fields& fields) override;
  void CreateComponent() const;

 private:
  const AudioSettings* audioSettings = nullptr;
};

/// Starts the in-house framework: the developer's switches, the screen, vibration, tweens and sound.
class Initializer : public Component {
 public:
  static inline PerGame<bool> CheatMenuIncluded{false};
  static inline PerGame<bool> SimulateAds{false};

  static void ToggleSimulateAds() { SimulateAds = !SimulateAds; }

  void Describe(Fields& fields) override;
  /// The tween engine goes with this object, so a later initializer makes the modules anew.
  void OnDestroy() override { IsInititalized = false; }
  void Initialize();

 private:
  static inline PerGame<bool> IsInititalized{false};

  // Developer mode turns both on.
  bool showDebugLog = false;
  bool cheatMenuIncluded = false;
  const TweenInitModule* tweenInitModule = nullptr;
  const AudioControllerInitModule* audioControllerInitModule = nullptr;
  ScreenSettings screenSettings;
};

}  // namespace cinder::Vornhale
