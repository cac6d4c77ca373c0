/*
 * Draws a sprite around its object's pivot, at a set size or its own, and fills the whole view
 * with a sprite or a plain band. Drawing and bounds share one unflipped rectangle and leave flips
 * to the transform, so that the two agree.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/fields.h"

namespace cinder {

void SpriteRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("sprite", sprite);
  fields("drawMode", drawMode);
  fields("size", size);
  fields("flipX", flipX);
  fields("flipY", flipY);
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (sprite == nullptr) return;
  if (flipX || flipY) painter.SetTransform(Placement());
  painter.Draw(*sprite, UnflippedRect(), GetBrush(), drawMode, 1 / DesignPixelsPerUnit);
}

Vec2 SpriteRenderer::Size() const {
  const Vec2 own = sprite != nullptr ? sprite->WorldBox().size : Vec2{0};
  // Each negative side falls back to the sprite's own: {-1, 2} keeps the width and sets the
  // height.
  return {size.x < 0 ? own.x : size.x, size.y < 0 ? own.y : size.y};
}

void SpriteRenderer::SetSize(Vec2 value) { size = glm::max(value, 0.F); }

Rect SpriteRenderer::Bounds() const { return Placement().Bounds(UnflippedRect()); }

Rect SpriteRenderer::UnflippedRect() const {
  const Vec2 extent = Size();
  return {-extent * (sprite != nullptr ? sprite->Pivot() : Vec2{0.5F}), extent};
}

Affine SpriteRenderer::Placement() const {
  return GetObject().WorldMatrix() * Affine{.x = {flipX ? -1 : 1, 0}, .y = {0, flipY ? -1 : 1}};
}

void ViewFill::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("sprite", sprite);
}

void ViewFill::Draw(Painter& painter) const {
  // Without an object's transform, the visible rectangle comes out in the view's own space, where
  // its corners are then drawn.
  painter.SetTransform({});
  const Rect view = painter.VisibleRect();
  painter.DrawBand(sprite, Painter::Whole, Painter::CornersOf(view), GetBrush(), GetColor());
}

}  // namespace cinder
