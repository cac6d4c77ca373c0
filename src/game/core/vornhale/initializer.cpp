/*
 * Applies the framework's settings and creates its long-lived components. Each call of
 * `Initializer::Initialize` sets the switches and the screen again, while the two modules run
 * once, until `OnDestroy` clears the shared flag `IsInititalized`. The modules are content assets
 * that carry their own settings and pass them to the component they create.
 */
#include "game/core/vornhale/initializer.h"

#include "engine/content/fields.h"
#include "engine/render/screen.h"
#include "engine/runtime/host.h"
#include "engine/time/tween.h"
#include "game/core/game_logger.h"
#include "game/core/sound/audio_controller.h"
#include "game/core/vornhale/tween.h"
#include "services/vibration.h"

namespace cinder::Vornhale {

void ScreenSettings::Describe(Fields& fields) {
  fields("setFrameRateAutomatically", setFrameRateAutomatically);
  fields("defaultFrameRate", defaultFrameRate);
  fields("batterySaveFrameRate", batterySaveFrameRate);
  fields("sleepTimeout", sleepTimeout);
}

void ScreenSettings::Initialise() const {
  Screen::SetMaySleep(sleepTimeout != NeverSleep);
  // A refresh rate of zero or less counts as unknown. With the automatic setting on, a 120 Hz
  // display gives 120, and an unknown one falls back to `defaultFrameRate`, 60 unless the content
  // says otherwise.
  const bool followDisplay = setFrameRateAutomatically && Screen::RefreshRate() > 0;
  Screen::SetTargetFrameRate(followDisplay ? Screen::RefreshRate() : static_cast<int>(defaultFrameRate));
}

void TweenInitModule::Describe(Fields& fields) {
  fields("tweensPerFrameCount", tweensPerFrameCount);
  fields("tweensPerPhysicsStepCount", tweensPerPhysicsStepCount);
  fields("tweensAfterFrameCount", tweensAfterFrameCount);
  fields("enableSystemLogs", enableSystemLogs);
}

void TweenInitModule::CreateComponent(Object& host) const {
  host.Add<Tween>().Init(tweensPerFrameCount, tweensPerPhysicsStepCount, tweensAfterFrameCount, enableSystemLogs);
}

void AudioControllerInitModule::Describe(Fields& fields) { fields.Required("audioSettings", audioSettings); }

void AudioControllerInitModule::CreateComponent() const {
  Object::Create("[AUDIO MANAGER]").Add<AudioController>().Init(audioSettings);
}

void Initializer::Describe(Fields& fields) {
  fields("showDebugLog", showDebugLog);
  fields("cheatMenuIncluded", cheatMenuIncluded);
  fields.Required("tweenInitModule", tweenInitModule);
  fields.Required("audioControllerInitModule", audioControllerInitModule);
  fields("screenSettings", screenSettings);
}

void Initializer::Initialize() {
  constexpr size_t Tweeners = 300;
  constexpr size_t Sequences = 40;

  GameLogger::IsEnabled = showDebugLog || Host::IsDeveloper();
  CheatMenuIncluded = cheatMenuIncluded || Host::IsDeveloper();
  SimulateAds = false;
  // Room for 340 in one reservation. The counts in `tweenInitModule` are separate and size the
  // lists of `Tween`.
  Tweens::Get().Reserve(Tweeners + Sequences);
  if (IVibration::Instance) IVibration::Instance->Initialize();
  screenSettings.Initialise();

  // The exchange sets the flag and returns its old value, so the first call goes on and a repeated
  // one stops here, without a second tween engine or audio controller.
  if (std::exchange(*IsInititalized, true)) return;
  tweenInitModule->CreateComponent(GetObject());
  audioControllerInitModule->CreateComponent();
}

}  // namespace cinder::Vornhale
