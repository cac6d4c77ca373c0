/*
 * Draws each layer over every stretch between neighbouring points, cutting it into tiles as wide
 * as the layer's sprite. Stretches are clipped to the visible range first, so a long strip costs
 * only what is on screen. Drawing relies on the left-to-right order that Validate checks.
 */
#include "engine/render/drawables/ground_strip.h"

#include "engine/content/fields.h"

namespace cinder {

void StripLayer::Describe(Fields& fields) {
  fields.Required("sprite", sprite);
  fields("offset", offset);
  fields("rows", rows);
  fields("skirt", skirt);
  fields("color", color);
}

void GroundStrip::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("points", points);
  fields("layers", layers);
}

void GroundStrip::Validate() {
  // Equal x values pass. Such a vertical step has no width, so DrawStretch returns before it would
  // interpolate across it.
  if (!std::ranges::is_sorted(points, {}, [](Vec2 point) { return point.x; })) {
    throw ContentError("a ground strip's points must run from left to right");
  }
}

void GroundStrip::Draw(Painter& painter) const {
  const Rect visible = painter.VisibleRect();
  for (const StripLayer& layer : layers) {
    for (size_t i = 1; i < points.size(); ++i) DrawStretch(painter, layer, points[i - 1], points[i], visible);
  }
}

void GroundStrip::DrawStretch(Painter& painter, const StripLayer& layer, Vec2 from, Vec2 to,
                              const Rect& visible) const {
  const float first = std::max(from.x, visible.min.x);
  const float last = std::min(to.x, visible.Max().x);
  if (first >= last) return;

  const Rect box = layer.sprite->WorldBox();
  const Brush brush{GetColor() * layer.color, GetMaterial()};
  const auto above = [&](float x, float height) {
    return Vec2{x, Lerp(from.y, to.y, InverseLerp(from.x, to.x, x)) + layer.offset + height};
  };
  // Tiles are counted from x = 0, so that the pattern runs on unbroken from one stretch to the next.
  for (int tile = static_cast<int>(std::floor(first / box.size.x)); tile * box.size.x < last; ++tile) {
    const float tileStart = tile * box.size.x;
    const float left = std::max(first, tileStart);
    const float right = std::min(last, (tile + 1) * box.size.x);
    const auto drawBand = [&](float top, float bottom, float partHeight) {
      // The part is in fractions of the sprite. With tiles 2 wide, tile 3 starts at 6; clipped to
      // 6.5..8 it shows the part from 0.25, 0.75 wide.
      const Rect part{{(left - tileStart) / box.size.x, 0}, {(right - left) / box.size.x, partHeight}};
      const Painter::Corners corners{above(left, bottom), above(right, bottom), above(right, top), above(left, top)};
      painter.DrawPart(*layer.sprite, part, corners, brush);
    };
    // Each row hangs below the last, so after the loop `top` is the bottom of the lowest one. The
    // skirt takes a part of zero height from there, which stretches the sprite's bottom edge
    // downward.
    float top = box.Max().y;
    for (int row = 0; row < layer.rows; ++row, top -= box.size.y) drawBand(top, top - box.size.y, 1);
    if (layer.skirt > 0) drawBand(top, top - layer.skirt, 0);
  }
}

}  // namespace cinder
