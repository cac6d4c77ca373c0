#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace cinder {

/// Keys for taking store pictures: Q stops the game's clock, W starts it again, E saves the screen to the data folder.
class ScreenshotTool : public Component {
 public:
  static constexpr std::string_view ScreenshotsFolder = "Screenshots";

  void OnEnable() override;
  void OnAfterFrame(Seconds deltaTime) override;

 private:
  void HandleKey(std::string_view key);

  bool _captureWanted = false;
};

}  // namespace cinder
