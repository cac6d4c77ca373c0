/*
 * Draws a sprite at its object, or one stretched over the whole view. Size and pivot make one
 * local rectangle, from which both drawing and bounds start.
 */
#include "engine/render/drawables/sprite_renderer.h"

#include "engine/content/fields.h"

namespace cinder {

void SpriteRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("sprite", sprite);
  fields("drawMode", drawMode);
  fields("size", size);
  fields("over", over);
  fields("overBelow", overBelow);
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (sprite == nullptr) return;
  const SpriteRenderer* beneath = over.get();
  if (beneath != nullptr && beneath->sprite != nullptr && beneath->IsEnabled() && beneath->GetObject().IsActive() &&
      drawMode == DrawMode::Simple && beneath->drawMode == DrawMode::Simple) {
    // Maps the other's own units into this one's, so that both rectangles reach the painter in one
    // space.
    const Affine toHere = GetObject().WorldMatrix().Inverse() * beneath->GetObject().WorldMatrix();
    // Its rows are laid top to bottom, and only where its top is this one's top.
    if (toHere.x.y == 0 && toHere.y.x == 0 && toHere.y.y > 0) {
      return painter.DrawOver(*sprite, LocalRect(), GetBrush(), *beneath->sprite, toHere.Bounds(beneath->LocalRect()),
                              beneath->GetBrush(), overBelow);
    }
  }
  painter.Draw(*sprite, LocalRect(), GetBrush(), drawMode, 1 / DesignPixelsPerUnit);
}

Vec2 SpriteRenderer::Size() const {
  const Vec2 own = sprite != nullptr ? sprite->WorldBox().size : Vec2{0};
  // Each side is chosen alone: a size of {-1, 3} with a 2 by 1 sprite gives {2, 3}.
  return {size.x < 0 ? own.x : size.x, size.y < 0 ? own.y : size.y};
}

// Clamped at 0, since a negative side would bring back the sprite's own.
void SpriteRenderer::SetSize(Vec2 value) { size = glm::max(value, 0.F); }

Rect SpriteRenderer::Bounds() const { return GetObject().WorldMatrix().Bounds(LocalRect()); }

Rect SpriteRenderer::LocalRect() const {
  const Vec2 extent = Size();
  // An extent of {2, 4} with a pivot of {0.5, 0} starts at {-1, 0}.
  return {-extent * (sprite != nullptr ? sprite->Pivot() : Vec2{0.5F}), extent};
}

void ViewFill::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("sprite", sprite);
}

void ViewFill::Draw(Painter& painter) const {
  // Must come before VisibleRect, which answers in the painter's present space.
  painter.SetTransform({});
  const Rect view = painter.VisibleRect();
  painter.DrawBand(sprite, Painter::Whole, Painter::CornersOf(view), GetBrush(), GetColor());
}

}  // namespace cinder
