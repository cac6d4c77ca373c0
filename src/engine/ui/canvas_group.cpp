/*
 * Narrows the appearance handed to each widget: opacity multiplies, flags combine by "and", clips
 * intersect, so nothing beneath can undo a limit set above.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"

namespace cinder {

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", alpha);
  fields("interactable", interactable);
  fields("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::Modify(Appearance& appearance) const {
  appearance.opacity *= Clamp01(alpha);
  appearance.interactable = appearance.interactable && interactable;
  appearance.blocksRaycasts = appearance.blocksRaycasts && blocksRaycasts;
}

void Clipper::Modify(Appearance& appearance) const {
  // The pose is applied first, so the clip moves with a pressed button.
  const Rect drawn = appearance.pose.Bounds(GetObject().WorldRect());
  appearance.clip = appearance.clip.Intersection(Canvas::ToScreenMatrix().Bounds(drawn));
}

}  // namespace cinder
