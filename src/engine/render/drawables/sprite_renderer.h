#pragma once

#include <limits>

#include "engine/base/ref.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace cinder {

/// Draws one sprite in the world, its pivot at the object. Has `sortingOrder`, `color` and `material` too.
class SpriteRenderer : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;

  const Sprite* GetSprite() const { return sprite; }
  void SetSprite(const Sprite* value) { sprite = value; }
  /// In the object's own units.
  Vec2 Size() const;
  void SetSize(Vec2 value);

  /// The smallest world rectangle around it.
  Rect Bounds() const;

 private:
  Rect LocalRect() const;

  const Sprite* sprite = nullptr;  // none draws nothing
  DrawMode drawMode = DrawMode::Simple;
  // Always beneath this one and the same along each row, as a sky behind a band of landscape that scrolls sideways:
  // what shows of it through this one is drawn as part of it, and is hidden. Nothing between the two may show.
  Ref<SpriteRenderer> over;
  float overBelow = std::numeric_limits<float>::max();  // in its own units: only its rows below are laid over
  Vec2 size{-1};  // units; a negative side, as by default, is the sprite's own. The pivot keeps its fraction.
};

/// Covers whatever the camera sees: a sky, or the night's shade. Has `sortingOrder`, `color` and `material` too.
class ViewFill : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) const override;

  void SetSprite(const Sprite* value) { sprite = value; }

 private:
  const Sprite* sprite = nullptr;  // stretched over the view; none fills it with the colour
};

}  // namespace cinder
