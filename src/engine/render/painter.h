#pragma once

#include <array>

#include "engine/base/maths.h"
#include "engine/base/named_enum.h"

namespace cinder {

class Atlas;
class Material;
class QuadBatch;
struct AtlasPatch;
struct GlyphShape;
struct Sprite;

/// How a sprite fills a rectangle: stretched; stretched between its borders; or repeated from the bottom left.
/// `Frame` is `Sliced` without the middle, which costs time to draw even when it is clear.
NAMED_ENUM(DrawMode, Simple, Sliced, Tiled, Frame);

/// What a sprite is drawn with.
struct Brush {
  Color color;  // multiplies the sprite's own
  const Material* material = nullptr;
};

/// Draws sprites and glyphs, each over the last. Whatever lies off the screen or outside the clip is dropped before it
/// costs anything, and only a material with a shader of its own, or a large fill, starts a new draw call.
class Painter {
 public:
  /// Bottom left, bottom right, top right, top left.
  using Corners = std::array<Vec2, 4>;

  /// All of a sprite, as a part of it.
  static constexpr Rect Whole{Vec2{0}, Vec2{1}};
  static Corners CornersOf(const Rect& rect);

  Painter(Atlas& atlas, QuadBatch& batch, Vec2 screenSize);

  /// From the world, or from a canvas, to screen pixels. Resets the transform.
  void SetView(const Affine& toScreen);
  /// From the space of what is drawn next to that world or canvas: usually an object's `WorldMatrix`.
  void SetTransform(const Affine& toWorld) { _toScreen = _view * toWorld; }
  /// In screen pixels. At first the whole screen.
  const Rect& Clip() const { return _clip; }
  void SetClip(const Rect& screenRect) { _clip = screenRect.Intersection(_screen); }
  /// Multiplies the alpha of all that is drawn next.
  void SetOpacity(float opacity) { _opacity = opacity; }

  /// The part of the present space that may show: what is long, or has many pieces, can skip the rest.
  Rect VisibleRect() const { return _toScreen.Inverse().Bounds(_clip); }
  /// Screen pixels to a unit of the present space.
  float Magnification() const;

  void Fill(const Rect& rect, Color color);
  void Draw(const Sprite& sprite, const Rect& rect, const Brush& brush);
  /// `pixelSize` is the size of one design pixel of the borders, or of a tile, in the present space.
  void Draw(const Sprite& sprite, const Rect& rect, const Brush& brush, DrawMode mode, float pixelSize = 1);
  /// Stretches `part` of the sprite, given in fractions of it from the bottom left, over `rect`.
  void DrawPart(const Sprite& sprite, const Rect& part, const Rect& rect, const Brush& brush);
  /// The same over any four corners.
  void DrawPart(const Sprite& sprite, const Rect& part, const Corners& corners, const Brush& brush);
  /// Draws the sprite over `rect` as `Draw` does, where another sprite always lies beneath it, drawn over
  /// `beneathRect` in the present space the same way up, and the same along each of its rows, as a sky of bands of
  /// colour. What shows of that through the sprite is then drawn as a part of it, so that the sprite hides all that
  /// lies beneath it. Only where both are plain and opaque, upright on the screen, and the other lies beneath all that
  /// shows of the sprite across; else as `Draw`. Only its rows below `upTo` are so drawn, where nothing else lies
  /// between them.
  void DrawOver(const Sprite& sprite, const Rect& rect, const Brush& brush, const Sprite& beneath,
                const Rect& beneathRect, const Brush& beneathBrush, float upTo);
  /// A piece of a line, its colour running from the left edge to the right. Without a sprite it is a plain band.
  void DrawBand(const Sprite* sprite, const Rect& part, const Corners& corners, const Brush& left, Color right);
  /// `origin` is on the baseline, and `size` is the em, in the present space.
  void DrawGlyph(const GlyphShape& shape, Vec2 origin, float size, Color color);

 private:
  void DrawSliced(const Sprite& sprite, const Rect& rect, const Brush& brush, float pixelSize, bool withMiddle);
  void DrawTiled(const Sprite& sprite, const Rect& rect, const Brush& brush, float pixelSize);
  /// How a sprite drawn at that many of its texels to a screen pixel is stored.
  struct Copy {
    int reduction = 0;
    float fit = 1;
  };
  Copy CopyFor(const Sprite& sprite, float texelsPerPixel) const;
  Copy CopyFor(const Sprite& sprite, const Rect& part, const Corners& onScreen) const;
  void DrawPiece(const Sprite& sprite, const Rect& part, const Rect& rect, const Brush& brush, Copy copy);
  /// Fetches the sprite, or plain white for none, and readies the batch for the material.
  AtlasPatch Prepare(const Sprite* sprite, const Material* material, Copy copy, bool isLarge);
  void Emit(const AtlasPatch& patch, const Rect& part, const Corners& onScreen, const Brush& left, Color right);
  /// `inked` is the span of the part that has ink, across and up, in shares of it.
  void EmitInked(const AtlasPatch& patch, const Rect& part, const Corners& onScreen, const Brush& left, Color right,
                 const std::array<Vec2, 2>& inked, bool hides);
  Corners ToScreen(const Corners& corners) const;
  bool Shows(const Corners& onScreen, const Brush& left, Color right) const;

  Atlas& _atlas;
  QuadBatch& _batch;
  Rect _screen;
  float _screenScale = 1;  // screen pixels to a design pixel, with the design's screen just fitting
  Rect _clip;
  Affine _view;
  Affine _toScreen;
  float _opacity = 1;
};

}  // namespace cinder
