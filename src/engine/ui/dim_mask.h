#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace cinder {

/// A plain colour over its rectangle but for some holes. The holes are only for the eye: a `RaycastFilter` opens them
/// to the finger. Has `color` and `raycastTarget`.
class DimMask : public Graphic {
 public:
  void Draw(Painter& painter, const Material* grey) const override;

  /// Each object's rectangle is left clear, wherever it goes, while it is active.
  void SetHoles(std::vector<Ref<Object>> holes) { _holes = std::move(holes); }

 private:
  void FillAround(Painter& painter, const Rect& area, size_t firstHole) const;

  std::vector<Ref<Object>> _holes;
};

}  // namespace cinder
