/*
 * Lays text out in design pixels about the object's origin; drawing and bounds share one placement
 * into the world, so they agree.
 */
#include "engine/render/drawables/world_text.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace cinder {

void WorldText::Describe(Fields& fields) {
  Drawable::Describe(fields);
  _block.Describe(fields);
  fields("size", size);
}

void WorldText::Draw(Painter& painter) const {
  painter.SetTransform(Placement());
  _block.Draw(painter, Box(), GetColor());
}

Rect WorldText::Bounds() const { return Placement().Bounds(_block.Bounds(Box())); }

// A size of {2, 1} makes a box of 160 by 80 design pixels.
Rect WorldText::Box() const { return Rect::Around({0, 0}, size * DesignPixelsPerUnit); }

/// From the text's design pixels to the world.
Affine WorldText::Placement() const {
  // The shrinking applies first, then the object's matrix.
  return GetObject().WorldMatrix() * Affine{.x = {1 / DesignPixelsPerUnit, 0}, .y = {0, 1 / DesignPixelsPerUnit}};
}

}  // namespace cinder
