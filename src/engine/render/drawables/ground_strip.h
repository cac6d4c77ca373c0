#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace cinder {

/// One band of a `GroundStrip`: soil, grass or rails.
struct StripLayer {
  void Describe(Fields& fields);

  const Sprite* sprite = nullptr;  // repeats along x at its own size; the height of its pivot follows the line
  float offset = 0;                // units above the line
  int rows = 1;                    // repeats downward
  float skirt = 0;                 // units by which the bottom edge is stretched further down
  Color color;
};

/// Sprites repeated along a line, for the ground. Verticals stay vertical, so that the layers meet at any bend.
/// Has `sortingOrder`, `color` and `material` too.
class GroundStrip : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void Draw(Painter& painter) const override;

  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::vector<Vec2> value) { points = std::move(value); }

 private:
  void DrawStretch(Painter& painter, const StripLayer& layer, Vec2 from, Vec2 to, const Rect& visible) const;

  std::vector<Vec2> points;        // in the object's space, from left to right
  std::vector<StripLayer> layers;  // from back to front
};

}  // namespace cinder
