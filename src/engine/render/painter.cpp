#include "engine/render/painter.h"

#include <optional>
#include <utility>

#include "engine/render/backend/atlas.h"
#include "engine/render/backend/pixels.h"
#include "engine/render/backend/quad_batch.h"
#include "engine/render/material.h"

namespace cinder {
namespace {

constexpr float Invisible = 0.5F / 255;  // alpha
// From this many pixels on, plain colour is worth the draw calls of a shader that reads no texture.
constexpr float LargeFill = 400 * 400;

/// Bilinear sampling is smooth down to half size; beyond that it skips texels, and a halved copy is wanted.
int ReductionFor(float texelsPerPixel) {
  int reduction = 0;
  for (; texelsPerPixel > 2.05F && reduction < Atlas::MaxReduction; ++reduction) texelsPerPixel /= 2;
  return reduction;
}

/// Glyphs come in three sizes to an octave, so that swelling text needs only a few, and each is a little larger than
/// it is drawn, which keeps it crisp wherever it falls between pixels.
int GlyphSizeFor(float pixelsPerEm) {
  constexpr std::array Sizes{16, 20, 25, 32, 40, 51, 64, 81, 102, 128, 161, 203};
  const auto* found = std::ranges::find_if(Sizes, [&](int size) { return size >= pixelsPerEm * 1.15F; });
  return found != Sizes.end() ? *found : Sizes.back();
}

/// Premultiplied, which makes adding light the same as covering nothing.
platform::Pixel VertexColor(Color color, float opacity, const Material* material) {
  if (material != nullptr && material->IsGrey()) color.r = color.g = color.b = Luminance(color.r, color.g, color.b);
  const float alpha = Clamp01(color.a * opacity);
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a library call for every channel
  const auto channel = [&](float value) { return static_cast<uint8_t>(Clamp01(value) * alpha * 255 + 0.5F); };
  const bool additive = material != nullptr && material->IsAdditive();
  return {channel(color.r), channel(color.g), channel(color.b), channel(additive ? 0 : 1)};
}

/// The shares of `part` between which it lies in `region`, along one axis.
std::optional<Vec2> SpanWithin(const Rect& part, const Rect& region, int axis) {
  const float low = region.min[axis] - part.min[axis];
  const float high = low + region.size[axis];
  if (part.size[axis] <= 0) return low <= 0 && high > 0 ? std::optional(Vec2{0, 1}) : std::nullopt;
  const Vec2 span{Clamp01(low / part.size[axis]), Clamp01(high / part.size[axis])};
  return span[0] < span[1] ? std::optional(span) : std::nullopt;
}

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.size.x * rect.size.y; }

Vec2 PointIn(const Painter::Corners& corners, float x, float y) {
  return Lerp(Lerp(corners[0], corners[1], x), Lerp(corners[3], corners[2], x), y);
}

/// The largest upright rectangle inside a turned one, about its middle. Of no size for a quad that is not a rectangle.
Rect UprightWithinTurned(Vec2 bottomLeft, Vec2 bottomRight, Vec2 topLeft) {
  constexpr float Square = 1e-3F;  // of the cosine between the sides
  const Vec2 across = bottomRight - bottomLeft;
  const Vec2 up = topLeft - bottomLeft;
  const float width = Length(across);
  const float height = Length(up);
  if (width <= 0 || height <= 0 || std::abs(glm::dot(across, up)) > Square * width * height) return {};
  const float sine = std::abs(across.y) / width;
  const float cosine = std::abs(across.x) / width;
  const float shorter = std::min(width, height);
  Vec2 size;
  if (shorter <= 2 * sine * cosine * std::max(width, height) || std::abs(sine - cosine) < 1e-6F) {
    // Two of its corners touch the longer sides.
    const float half = shorter / 2;
    size = width >= height ? Vec2{half / sine, half / cosine} : Vec2{half / cosine, half / sine};
  } else {
    // All four touch.
    const float cosineOfTwice = (cosine * cosine) - (sine * sine);
    size = Vec2{(width * cosine) - (height * sine), (height * cosine) - (width * sine)} / cosineOfTwice;
  }
  // Near an eighth of a turn the sums above come from small differences, and rounding may leave them too large by a
  // few pixels in every thousand: shrunk until its corners lie within both pairs of sides.
  const float reachAcross = (size.x * cosine) + (size.y * sine);
  const float reachUp = (size.x * sine) + (size.y * cosine);
  size *= std::min({1.F, width / reachAcross, height / reachUp});
  const Vec2 middle = bottomLeft + ((across + up) / 2.F);
  return Rect::Between(middle - (size / 2.F), middle + (size / 2.F));
}

/// An upright rectangle inside the part of a quad between those shares of it.
Rect UprightWithin(const Painter::Corners& onScreen, Vec2 across, Vec2 up) {
  constexpr float Level = 1e-4F;  // of the sine of a turn
  const Vec2 bottomLeft = PointIn(onScreen, across[0], up[0]);
  const Vec2 bottomRight = PointIn(onScreen, across[1], up[0]);
  const Vec2 topRight = PointIn(onScreen, across[1], up[1]);
  const Vec2 topLeft = PointIn(onScreen, across[0], up[1]);
  const Rect between = Rect::Between({std::max(bottomLeft.x, topLeft.x), std::max(bottomLeft.y, bottomRight.y)},
                                     {std::min(bottomRight.x, topRight.x), std::min(topLeft.y, topRight.y)});
  const Vec2 side = bottomRight - bottomLeft;
  const float length = Length(side);
  // Upright, or a quarter turn from it.
  if (length <= 0 || std::min(std::abs(side.x), std::abs(side.y)) <= Level * length) {
    return between.IsEmpty() ? Rect::Between(glm::min(bottomLeft, topRight), glm::max(bottomLeft, topRight)) : between;
  }
  const Rect turned = UprightWithinTurned(bottomLeft, bottomRight, topLeft);
  return turned.IsEmpty() || (!between.IsEmpty() && AreaOf(between) >= AreaOf(turned)) ? between : turned;
}

/// An upright rectangle inside the solid part of a quad.
Rect SolidPart(const AtlasPatch& patch, const Rect& part, const Painter::Corners& onScreen) {
  const std::optional<Vec2> across = SpanWithin(part, patch.solid, 0);
  const std::optional<Vec2> up = SpanWithin(part, patch.solid, 1);
  return across && up ? UprightWithin(onScreen, *across, *up) : Rect{};
}

/// Level pieces can be cut and set side by side with no pinhole where a corner meets another's side; slanting ones
/// can only meet corner to corner.
bool IsUpright(const Painter::Corners& onScreen) {
  return onScreen[0].y == onScreen[1].y && onScreen[2].y == onScreen[3].y && onScreen[0].x == onScreen[3].x &&
         onScreen[1].x == onScreen[2].x;
}

bool IsParallelogram(const Painter::Corners& onScreen) {
  const Vec2 gap = onScreen[0] + onScreen[2] - onScreen[1] - onScreen[3];
  return std::abs(gap.x) < 0.01F && std::abs(gap.y) < 0.01F;
}

/// Whether a quad covers so many pixels that drawing only the cells of its picture that have ink pays.
bool IsWorthCutting(const Painter::Corners& onScreen) {
  constexpr float Smallest = 128 * 128;  // pixels
  const Vec2 one = onScreen[2] - onScreen[0];
  const Vec2 other = onScreen[3] - onScreen[1];
  return std::abs((one.x * other.y) - (one.y * other.x)) / 2 >= Smallest;
}

/// Whether the quad that draws `part` of the picture runs over the clear texels that frame its ink, as a sprite drawn
/// whole does unless its ink reaches its edge. A material's shader may draw anything anywhere.
bool IsRimClear(const AtlasPatch& patch, const Rect& part, const Painter::Corners& onScreen, const Material* material) {
  const Rect& inked = patch.inked;
  return (material == nullptr || material->ShaderName().empty()) && glm::all(glm::lessThanEqual(part.min, inked.min)) &&
         glm::all(glm::greaterThanEqual(part.Max(), inked.Max())) && glm::all(glm::greaterThan(inked.min, Vec2{0})) &&
         glm::all(glm::lessThan(inked.Max(), Vec2{1})) && IsParallelogram(onScreen);
}

/// The cells that a picture drawn over `onScreen` is sent in.
const InkMap& InkFor(const AtlasPatch& patch, const Rect& part, const Painter::Corners& onScreen) {
  // Only where a texel is drawn larger than a pixel are coarse cells much larger on the screen than a landscape's:
  // elsewhere finer ones made a fight's frame dearer, in the quads they add, than the pixels they save.
  constexpr float Magnified = 1.25F;  // pixels to a texel
  const bool isMagnified =
      Distance(onScreen[0], onScreen[1]) >= Magnified * part.size.x * Vec2(patch.ink->pictureSize).x;
  return patch.fineInk != nullptr && isMagnified && IsUpright(onScreen) ? *patch.fineInk : *patch.ink;
}

Rect Grown(const Rect& rect, Vec2 margin) { return {rect.min - margin, rect.size + 2.F * margin}; }

/// Where a sliced sprite is cut along one axis: in the sprite, as fractions, and in the rectangle that it fills.
struct Cuts {
  Cuts(float lowBorder, float highBorder, float spriteLength, float start, float length, float pixelSize) {
    // Borders that do not both fit are squeezed.
    const float scale = std::min(pixelSize, length / std::max(lowBorder + highBorder, 1e-6F));
    source = {0, lowBorder / spriteLength, 1 - highBorder / spriteLength, 1};
    target = {start, start + lowBorder * scale, start + length - highBorder * scale, start + length};
  }

  std::array<float, 4> source{};
  std::array<float, 4> target{};
};

}  // namespace

Painter::Corners Painter::CornersOf(const Rect& rect) {
  const Vec2 max = rect.Max();
  return {rect.min, {max.x, rect.min.y}, max, {rect.min.x, max.y}};
}

Painter::Painter(Atlas& atlas, QuadBatch& batch, Vec2 screenSize)
    : _atlas(atlas),
      _batch(batch),
      _screen{Vec2{0}, screenSize},
      _screenScale(ScreenScale(screenSize)),
      _clip(_screen) {}

/// Art with more texels to a design pixel than the screen has pixels is stored at the screen's size, shrunk with care:
/// that is sharper than smooth sampling makes it at its own, and takes a share of the room. Drawn much larger than
/// that, as a ring of light that swells, it is taken whole.
Painter::Copy Painter::CopyFor(const Sprite& sprite, float texelsPerPixel) const {
  constexpr float Enlarged = 0.8F;  // texels to a pixel, of a shrunken copy, that still look as sharp as the art
  const int reduction = ReductionFor(texelsPerPixel);
  const float fit = std::min(1.F, _screenScale / sprite.density);
  if (reduction == 0 && fit < 1 && texelsPerPixel * fit >= Enlarged) return {.reduction = 0, .fit = fit};
  return {.reduction = reduction};
}

/// By the less shrunken axis, so that a squeezed sprite stays sharp the other way.
Painter::Copy Painter::CopyFor(const Sprite& sprite, const Rect& part, const Corners& onScreen) const {
  const Vec2 texels = part.size * sprite.Size() * sprite.density;
  const auto ratio = [](float span, Vec2 edge) { return span > 0 ? span / std::max(Length(edge), 0.01F) : 1e6F; };
  return CopyFor(sprite,
                 std::min(ratio(texels.x, onScreen[1] - onScreen[0]), ratio(texels.y, onScreen[3] - onScreen[0])));
}

void Painter::SetView(const Affine& toScreen) { _view = _toScreen = toScreen; }

float Painter::Magnification() const { return std::max(Length(_toScreen.x), Length(_toScreen.y)); }

void Painter::Fill(const Rect& rect, Color color) { DrawBand(nullptr, Whole, CornersOf(rect), {color}, color); }

void Painter::Draw(const Sprite& sprite, const Rect& rect, const Brush& brush) {
  if (brush.material == nullptr) return DrawPart(sprite, Whole, rect, brush);
  const Vec2 margin = brush.material->Margin() / sprite.Size();
  DrawPart(sprite, Grown(Whole, margin), Grown(rect, margin * rect.size), brush);
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, const Brush& brush, DrawMode mode, float pixelSize) {
  if (mode == DrawMode::Simple) return Draw(sprite, rect, brush);
  if (rect.IsEmpty() || pixelSize <= 0 || !Shows(ToScreen(CornersOf(rect)), brush, brush.color)) return;
  if (mode == DrawMode::Tiled) return DrawTiled(sprite, rect, brush, pixelSize);
  DrawSliced(sprite, rect, brush, pixelSize, /*withMiddle=*/mode == DrawMode::Sliced);
}

void Painter::DrawOver(const Sprite& sprite, const Rect& rect, const Brush& brush, const Sprite& beneath,
                       const Rect& beneathRect, const Brush& beneathBrush, float upTo) {
  const Corners onScreen = ToScreen(CornersOf(rect));
  const Corners under = ToScreen(CornersOf(beneathRect));
  const bool isPlain = brush.material == nullptr && beneathBrush.material == nullptr && brush.color.a >= 1 &&
                       beneathBrush.color.a >= 1 && _opacity >= 1;
  const float highest = std::min((upTo - rect.min.y) / rect.size.y, 1.F);
  if (!isPlain || rect.IsEmpty() || beneathRect.IsEmpty() || highest <= 0 || !IsUpright(onScreen) ||
      !IsUpright(under)) {
    return Draw(sprite, rect, brush);
  }
  if (!Shows(onScreen, brush, brush.color)) return;
  const Rect shown = Rect::Between(glm::min(onScreen[0], onScreen[2]), glm::max(onScreen[0], onScreen[2]));
  const Rect across = shown.Intersection(_clip);
  const Rect below = Rect::Between(glm::min(under[0], under[2]), glm::max(under[0], under[2]));
  if (across.IsEmpty()) return;
  if (across.min.x < below.min.x || across.Max().x > below.Max().x) return Draw(sprite, rect, brush);
  // From the rectangles in the present space, which stand still as the camera moves; rows beyond the other's are
  // left as they are.
  const Backing backing{.sprite = &beneath,
                        .tint = beneathBrush.color,
                        .scale = rect.size.y / beneathRect.size.y,
                        .offset = (rect.min.y - beneathRect.min.y) / beneathRect.size.y,
                        .highest = highest};
  const Copy copy = CopyFor(sprite, Whole, onScreen);
  const AtlasPatch patch = _atlas.ForSpriteOver(sprite, copy.reduction, copy.fit, brush.color, backing);
  _batch.SetShading({});
  Emit(patch, Whole, onScreen, {Color::White}, Color::White);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& part, const Rect& rect, const Brush& brush) {
  if (!rect.IsEmpty()) DrawBand(&sprite, part, CornersOf(rect), brush, brush.color);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& part, const Corners& corners, const Brush& brush) {
  DrawBand(&sprite, part, corners, brush, brush.color);
}

void Painter::DrawBand(const Sprite* sprite, const Rect& part, const Corners& corners, const Brush& left, Color right) {
  const Corners onScreen = ToScreen(corners);
  if (!Shows(onScreen, left, right)) return;
  const Copy copy = sprite != nullptr ? CopyFor(*sprite, part, onScreen) : Copy{};
  // A fill over all the screen stays plain however small the screen, as a tint that the batch may fold away.
  const bool isLarge =
      Distance(onScreen[0], onScreen[1]) * Distance(onScreen[0], onScreen[3]) >= std::min(LargeFill, AreaOf(_screen));
  Emit(Prepare(sprite, left.material, copy, isLarge), part, onScreen, left, right);
}

void Painter::DrawGlyph(const GlyphShape& shape, Vec2 origin, float size, Color color) {
  if (color.a * _opacity < Invisible) return;
  const AtlasPatch& patch = _atlas.ForGlyph(shape, GlyphSizeFor(size * Magnification()));
  const Corners onScreen = ToScreen(CornersOf({origin + patch.glyphBox.min * size, patch.glyphBox.size * size}));
  if (!Shows(onScreen, {color}, color)) return;
  _batch.SetShading({});
  Emit(patch, Whole, onScreen, {color}, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, const Brush& brush, float pixelSize, bool withMiddle) {
  const Cuts across(sprite.border.left, sprite.border.right, sprite.Size().x, rect.min.x, rect.size.x, pixelSize);
  const Cuts up(sprite.border.bottom, sprite.border.top, sprite.Size().y, rect.min.y, rect.size.y, pixelSize);
  const Copy copy = CopyFor(sprite, sprite.density / (pixelSize * Magnification()));
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !withMiddle) continue;
      DrawPiece(sprite, Rect::Between({across.source[x], up.source[y]}, {across.source[x + 1], up.source[y + 1]}),
                Rect::Between({across.target[x], up.target[y]}, {across.target[x + 1], up.target[y + 1]}), brush, copy);
    }
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, const Brush& brush, float pixelSize) {
  const Rect visible = rect.Intersection(VisibleRect());
  if (visible.IsEmpty()) return;
  const Vec2 tileSize = sprite.Size() * pixelSize;
  const Vec2i first(glm::floor((visible.min - rect.min) / tileSize));
  const Vec2i end(glm::ceil((visible.Max() - rect.min) / tileSize));
  const Copy copy = CopyFor(sprite, sprite.density / (pixelSize * Magnification()));
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Rect tile = Rect::Between(rect.min + Vec2(x, y) * tileSize, rect.min + Vec2(x + 1, y + 1) * tileSize);
      const Rect shown = tile.Intersection(rect);
      DrawPiece(sprite, {Vec2{0}, shown.size / tile.size}, shown, brush, copy);
    }
  }
}

void Painter::DrawPiece(const Sprite& sprite, const Rect& part, const Rect& rect, const Brush& brush, Copy copy) {
  const Corners onScreen = ToScreen(CornersOf(rect));
  if (rect.IsEmpty() || !Shows(onScreen, brush, brush.color)) return;
  Emit(Prepare(&sprite, brush.material, copy, false), part, onScreen, brush, brush.color);
}

AtlasPatch Painter::Prepare(const Sprite* sprite, const Material* material, Copy copy, bool isLarge) {
  const bool grey = material != nullptr && material->IsGrey();
  AtlasPatch patch = sprite != nullptr ? _atlas.ForSprite(*sprite, copy.reduction, grey, copy.fit) : _atlas.White();
  if (sprite == nullptr) {
    const Vec2 low = patch.Uv(Vec2{0});
    const Vec2 high = patch.Uv(Vec2{1});
    _batch.SetWhite(Rect::Between(glm::min(low, high), glm::max(low, high)));
  }
  if (material == nullptr || material->ShaderName().empty()) {
    _batch.SetShading({.textured = sprite != nullptr || !isLarge});
    return patch;
  }
  const Vec2 size = sprite != nullptr ? sprite->Size() : Vec2{1};
  const Vec2 low = patch.Uv(patch.inked.min);
  const Vec2 high = patch.Uv(patch.inked.Max());
  _batch.SetShading(
      {true, material, Rect::Between(glm::min(low, high), glm::max(low, high)), patch.uvSize / size, _view.Inverse()});
  patch.solid = {};  // there is no knowing what a shader draws
  patch.ink = patch.fineInk = nullptr;
  if (!patch.inked.IsEmpty()) patch.inked = Grown(patch.inked, material->Margin() / size);
  return patch;
}

/// Only the inked part is sent: clear pixels cost as much to draw as any others.
void Painter::Emit(const AtlasPatch& patch, const Rect& part, const Corners& onScreen, const Brush& left, Color right) {
  const std::optional<Vec2> across = SpanWithin(part, patch.inked, 0);
  const std::optional<Vec2> up = SpanWithin(part, patch.inked, 1);
  if (!across || !up) return;
  const auto colorAt = [&](float x) { return VertexColor(Lerp(left.color, right, x), _opacity, left.material); };
  const auto corner = [&](float x, float y, platform::Pixel color) {
    return platform::Vertex{PointIn(onScreen, x, y), patch.Uv(part.min + part.size * Vec2{x, y}), color};
  };
  const platform::Pixel leftColor = colorAt((*across)[0]);
  const platform::Pixel rightColor = right == left.color ? leftColor : colorAt((*across)[1]);
  const QuadBatch::Quad quad{corner((*across)[0], (*up)[0], leftColor), corner((*across)[1], (*up)[0], rightColor),
                             corner((*across)[1], (*up)[1], rightColor), corner((*across)[0], (*up)[1], leftColor)};
  const bool hides = leftColor.a == 255 && rightColor.a == 255;
  if (patch.ink != nullptr && part.size.x > 0 && part.size.y > 0 && IsWorthCutting(onScreen) &&
      IsParallelogram(onScreen)) {
    return EmitInked(patch, part, onScreen, left, right, {*across, *up}, hides);
  }
  _batch.Add(quad, _clip, hides ? SolidPart(patch, part, onScreen) : Rect{},
             IsRimClear(patch, part, onScreen, left.material));
}

/// Clear pixels cost as much as any others, and the inked part of a large picture, such as a landscape, may be mostly
/// clear: only its cells with ink are sent, a row at a time, and those that are opaque hide what lies beneath.
void Painter::EmitInked(const AtlasPatch& patch, const Rect& part, const Corners& onScreen, const Brush& left,
                        Color right, const std::array<Vec2, 2>& inked, bool hides) {
  const InkMap& ink = InkFor(patch, part, onScreen);
  const Vec2 texels(ink.pictureSize);
  // Where a cell's edge falls, as a share of the part. Neighbours share the same numbers, so that no crack opens
  // between them.
  const auto edge = [&](int index, int axis) {
    const float fraction = static_cast<float>(std::min(index * ink.side, ink.pictureSize[axis])) / texels[axis];
    return std::clamp((fraction - part.min[axis]) / part.size[axis], inked[axis][0], inked[axis][1]);
  };
  const auto firstCell = [&](int axis) {
    const float fraction = part.min[axis] + (inked[axis][0] * part.size[axis]);
    return std::clamp(static_cast<int>(std::floor(fraction * texels[axis] / static_cast<float>(ink.side))), 0,
                      ink.size[axis] - 1);
  };
  const auto endCell = [&](int axis) {
    const float fraction = part.min[axis] + (inked[axis][1] * part.size[axis]);
    return std::clamp(static_cast<int>(std::ceil(fraction * texels[axis] / static_cast<float>(ink.side))), 1,
                      ink.size[axis]);
  };
  const Vec2i first{firstCell(0), firstCell(1)};
  const Vec2i end{endCell(0), endCell(1)};
  const auto colorAt = [&](float x) { return VertexColor(Lerp(left.color, right, x), _opacity, left.material); };
  const Rect wholeSolid = SolidPart(patch, part, onScreen);
  bool isFirst = true;
  const auto send = [&](Vec2i low, Vec2i high, bool isSolid) {
    const Vec2 across{edge(low.x, 0), edge(high.x, 0)};
    const Vec2 up{edge(low.y, 1), edge(high.y, 1)};
    if (across[0] >= across[1] || up[0] >= up[1]) return;
    // Along the quad's sides, so that its edges stay exactly level wherever they are cut.
    const auto corner = [&](float x, float y, platform::Pixel color) {
      const Vec2 point = onScreen[0] + (x * (onScreen[1] - onScreen[0])) + (y * (onScreen[3] - onScreen[0]));
      return platform::Vertex{point, patch.Uv(part.min + part.size * Vec2{x, y}), color};
    };
    const platform::Pixel leftColor = colorAt(across[0]);
    const platform::Pixel rightColor = right == left.color ? leftColor : colorAt(across[1]);
    const QuadBatch::Quad quad{corner(across[0], up[0], leftColor), corner(across[1], up[0], rightColor),
                               corner(across[1], up[1], rightColor), corner(across[0], up[1], leftColor)};
    Rect solid = hides && isSolid ? UprightWithin(onScreen, across, up) : Rect{};
    // The first piece also hides what lies beneath the picture's solid part, which the pieces after it fill.
    if (std::exchange(isFirst, false) && hides && AreaOf(wholeSolid) > AreaOf(solid)) solid = wholeSolid;
    _batch.Add(quad, _clip, solid);
  };

  const Vec2i solidLow = glm::max(ink.solidCorner, first);
  const Vec2i solidHigh = glm::min(ink.solidCorner + ink.solidSize, end);
  // A turned picture is sent a cell at a time, so that every corner is shared whole.
  const bool isUpright = IsUpright(onScreen);
  const bool hasSolid = isUpright && solidLow.x < solidHigh.x && solidLow.y < solidHigh.y;
  const auto inSolid = [&](int column, int row) {
    return hasSolid && column >= solidLow.x && column < solidHigh.x && row >= solidLow.y && row < solidHigh.y;
  };
  if (hasSolid) send(solidLow, solidHigh, true);
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x;) {
      const InkMap::Cell cell = ink.At(column, row);
      if (cell == InkMap::Cell::Clear || inSolid(column, row)) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < end.x && ink.At(column, row) == cell && !inSolid(column, row) && (isUpright || column == start)) {
        ++column;
      }
      send({start, row}, {column, row + 1}, cell == InkMap::Cell::Solid);
    }
  }
}

Painter::Corners Painter::ToScreen(const Corners& corners) const {
  return {_toScreen.Point(corners[0]), _toScreen.Point(corners[1]), _toScreen.Point(corners[2]),
          _toScreen.Point(corners[3])};
}

bool Painter::Shows(const Corners& onScreen, const Brush& left, Color right) const {
  if (std::max(left.color.a, right.a) * _opacity < Invisible) return false;
  const Vec2 low = glm::min(glm::min(onScreen[0], onScreen[1]), glm::min(onScreen[2], onScreen[3]));
  const Vec2 high = glm::max(glm::max(onScreen[0], onScreen[1]), glm::max(onScreen[2], onScreen[3]));
  return Rect::Between(low, high).Overlaps(_clip) && (left.material == nullptr || left.material->IsDrawn());
}

}  // namespace cinder
