#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace cinder {

/// Lets touches through the tutorial's mask where there is a hole.
class HolePunchRaycastFilter : public Component, public RaycastFilter {
 public:
  std::vector<Ref<Object>> HoleRects;

  bool IsRaycastLocationValid(Vec2 screenPoint) const override;
};

}  // namespace cinder
