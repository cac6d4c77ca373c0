#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace cinder {

/// Keeps panels clear of the screen's notch and gesture areas.
class NotchSaveArea {
 public:
  void Describe(Fields& fields);

  /// Fits the panels if the screen has changed.
  void Refresh();
  void Apply() const;
  /// False lets the panels reach the bottom of the screen.
  void SetUseBottomSafeArea(bool use);

 private:
  std::vector<Ref<Object>> safePanels;
  bool ConformX = true;  // also fit the left and right edges
  bool UseBottomSafeArea = true;

  Rect lastSafeArea;  // pixels
  Vec2 lastScreenSize{0};
};

}  // namespace cinder
