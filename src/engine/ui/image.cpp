/*
 * Draws a sprite or a plain colour, cut off at the fill amount from the left. `Draw` first settles
 * the rectangle, then picks a way of drawing; a sliced sprite too short for both its ends falls
 * back to part of its left side.
 */
#include "engine/ui/image.h"

#include "engine/content/fields.h"
#include "engine/render/material.h"

namespace cinder {
namespace {

Vec2 BorderSum(const Sprite& sprite) {
  return {sprite.border.left + sprite.border.right, sprite.border.top + sprite.border.bottom};
}

/// Borders shrink together, so that a round end stays round.
float FittedPixelSize(const Sprite& sprite, Vec2 size, float pixelSize) {
  const Vec2 borders = BorderSum(sprite);
  for (int axis = 0; axis < 2; ++axis) {
    // Borders of 20 on every side in a 100 x 30 rectangle allow 2.5 across but 0.75 down, so all
    // are drawn at 0.75.
    if (borders[axis] > 0) pixelSize = std::min(pixelSize, size[axis] / borders[axis]);
  }
  return pixelSize;
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite);
  fields("material", material);
  fields("drawMode", drawMode);
  fields("pixelSize", pixelSize);
  fields("keepAspect", keepAspect);
  fields("fillAmount", fillAmount);
}

DrawMode Image::Mode() const {
  // The argument of `value_or` is evaluated even if `drawMode` is set, so this needs a sprite;
  // `Draw` checks for one first.
  return drawMode.value_or(!keepAspect && BorderSum(*sprite) != Vec2{0} ? DrawMode::Sliced : DrawMode::Simple);
}

Rect Image::DrawnRect() const {
  const Rect rect = GetObject().LocalRect();
  if (!keepAspect) return rect;
  if (sprite == nullptr) return {};
  const Vec2 ratio = rect.size / sprite->Size();
  return Rect::Around(rect.Centre(), sprite->Size() * std::min(ratio.x, ratio.y));
}

void Image::Draw(Painter& painter, const Material* grey) const {
  const Rect rect = DrawnRect();
  if (rect.IsEmpty() || fillAmount <= 0) return;
  const Rect shown{rect.min, {rect.size.x * fillAmount, rect.size.y}};
  const Brush brush{GetColor(), grey != nullptr ? grey : material};

  if (sprite == nullptr) {
    painter.Fill(shown, brush.color);
  } else if (Mode() == DrawMode::Sliced) {
    // Takes the whole rectangle, so that borders are fitted to the full size and do not shrink as
    // the fill does.
    DrawSliced(painter, rect, brush);
  } else if (Mode() != DrawMode::Simple) {
    painter.Draw(*sprite, shown, brush, Mode(), pixelSize);
  } else {
    // The sprite is cut by the same fraction as the rectangle, so it is uncovered rather than
    // squeezed.
    painter.DrawPart(*sprite, {Vec2{0}, {fillAmount, 1}}, shown, brush);
  }
}

void Image::DrawSliced(Painter& painter, const Rect& rect, const Brush& brush) const {
  const float scale = FittedPixelSize(*sprite, rect.size, pixelSize);
  const Rect shown{rect.min, {rect.size.x * fillAmount, rect.size.y}};
  if (shown.size.x >= BorderSum(*sprite).x * scale) {
    painter.Draw(*sprite, shown, brush, DrawMode::Sliced, scale);
    return;
  }
  // Too short for both ends: what there is room for of the left one, uncrushed, and so inside a round track.
  const float width = std::min(shown.size.x, sprite->Size().x * scale);
  // With a sprite 60 wide at scale 0.75, a shown width of 20 takes 20 / 0.75 / 60, or 0.44 of it.
  painter.DrawPart(*sprite, {Vec2{0}, {width / scale / sprite->Size().x, 1}}, Rect{rect.min, {width, rect.size.y}},
                   brush);
}

}  // namespace cinder
