#pragma once

#include <vector>

#include "game/core/canvases/ui_controller.h"

namespace cinder {

/// Keeps the bottom of the UI free for the banner, for as long as there is one.
class CanvasBottomPaddingAdjuster : public Component, public IBottomPaddingAdjuster {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate(Seconds deltaTime) override;

  void Initialize(NotchSaveArea& notchSaveArea) override;

 private:
  void GiveSpaceBack();
  void ApplyBottomMargin(float pixels);

  std::vector<Ref<Object>> canvases;  // rectangles that fill their parents' height

  NotchSaveArea* _notchSaveArea = nullptr;
  bool _keepsSpace = false;
  float _margin = 0;  // canvas units
};

}  // namespace cinder
