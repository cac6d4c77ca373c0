#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace cinder {

class Label;
class Slider;
class Template;

/// Shows the loading screen while it starts the outside services, creates the game root and wakes it, a step a frame.
class FirstSceneLoader : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnStart() override;

  /// Every step has run and the loading screen is gone.
  bool IsFinished() const { return !loadingScreen.IsAlive(); }

 private:
  void ConnectSocialSdk();
  Routine Boot();
  void ShowProgress(float progress, std::string_view status);

  const Template* gameRootPrefab = nullptr;
  Ref<Object> firstSceneCamera;
  Ref<Object> loadingScreen;
  Ref<Slider> loadingSlider;
  Ref<Label> loadingStatusText;
  Seconds advertsWait = 5;  // of real time, for the advert service to start
};

}  // namespace cinder
