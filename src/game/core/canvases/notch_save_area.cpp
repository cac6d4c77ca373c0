/*
 * Turns the screen's safe area into panel anchors, and does so again only when the area or the
 * screen size changes.
 */
#include "game/core/canvases/notch_save_area.h"

#include "engine/content/fields.h"
#include "engine/render/screen.h"

namespace cinder {

void NotchSaveArea::Describe(Fields& fields) {
  fields("safePanels", safePanels);
  fields("ConformX", ConformX);
  fields("UseBottomSafeArea", UseBottomSafeArea);
}

void NotchSaveArea::Refresh() {
  if (Screen::SafeArea() == lastSafeArea && Screen::Size() == lastScreenSize) return;
  lastSafeArea = Screen::SafeArea();
  lastScreenSize = Screen::Size();
  Apply();
}

void NotchSaveArea::Apply() const {
  // Before the first `Refresh` the size is zero, and dividing by it would give useless anchors.
  if (lastScreenSize.x <= 0 || lastScreenSize.y <= 0) return;
  // Anchors are fractions of the screen: a safe area from 100 to 1900 on a height of 2000 gives
  // 0.05 and 0.95.
  const Vec2 low = lastSafeArea.min / lastScreenSize;
  const Vec2 high = lastSafeArea.Max() / lastScreenSize;
  for (const Ref<Object>& panel : safePanels) {
    Frame frame = panel->GetFrame();
    frame.anchorMin = {ConformX ? low.x : 0, UseBottomSafeArea ? low.y : 0};
    frame.anchorMax = {ConformX ? high.x : 1, high.y};
    panel->SetFrame(frame);
  }
}

void NotchSaveArea::SetUseBottomSafeArea(bool use) {
  UseBottomSafeArea = use;
  Apply();
}

}  // namespace cinder
