/*
 * Accepts a screen point for the mask unless an active hole contains it; destroyed or inactive
 * holes are skipped.
 */
#include "game/tutorial/hole_punch_raycast_filter.h"

#include "engine/ui/canvas.h"

namespace cinder {

bool HolePunchRaycastFilter::IsRaycastLocationValid(Vec2 screenPoint) const {
  return std::ranges::none_of(HoleRects, [&](const Ref<Object>& hole) {
    return hole && hole->IsActive() && Canvas::Contains(*hole, screenPoint);
  });
}

}  // namespace cinder
