#include "engine/render/backend/quad_batch.h"

#include <algorithm>

#include "engine/content/content_error.h"
#include "engine/render/material.h"
#include "platform/files.h"

namespace cinder {
namespace {

using platform::Vertex;

constexpr size_t MaxCorners = size_t{platform::Gpu::MaxQuads} * 4;
constexpr size_t UsualQuads = 4096;
constexpr size_t UsualShadings = 64;
// Pieces this large that hide what lies beneath are drawn without blending, in draw calls of their own.
constexpr float LargeOpaque = 360 * 360;  // pixels
// Drawing a frame's beginning into a picture costs as much as drawing it, and copying the picture costs about a
// screen without blending: worth it for what covers the screen a few times over. What stands still after that is
// drawn over the picture, which costs no more than drawing it in the frame.
constexpr float FreezeFrom = 1.5F;  // screens
constexpr size_t PlainShading = 0;
// Sampling nearest saves a share of what each pixel costs, and parting a run of pieces so sampled from those around it
// costs a draw call or two: a run of fewer pixels is sampled as they are. From four times as many on, the garage was
// drawn some 4 % slower.
constexpr float NearestRun = 128 * 128;
// The fade of a tint that lies folded into what is beneath it, and is not drawn itself.
constexpr glm::vec4 Folded{-1};

bool IsSame(const QuadBatch::Quad& a, const QuadBatch::Quad& b) {
  return std::ranges::equal(a, b, [](const Vertex& one, const Vertex& other) {
    return one.position == other.position && one.uv == other.uv && one.color == other.color;
  });
}

std::string ReadShader(const std::string& file) {
  const std::string path = platform::AssetsFolder() + "/shaders/" + file;
  std::optional<std::string> source = platform::ReadFile(path);
  if (!source) throw ContentError(path + ": cannot be read");
  return std::move(*source);
}

Vertex Between(const Vertex& from, const Vertex& to, float t) {
  const auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(RoundToInt(Lerp(a, b, t))); };
  // Not a Lerp, which may move a level edge by a hair: a quad cut beside its neighbour would then overlap it by a row
  // of pixels, or leave a crack.
  return {from.position + ((to.position - from.position) * t),
          Lerp(from.uv, to.uv, t),
          {mix(from.color.r, to.color.r), mix(from.color.g, to.color.g), mix(from.color.b, to.color.b),
           mix(from.color.a, to.color.a)}};
}

/// A quad with pieces cut off it.
struct Polygon {
  /// Keeps what lies on the side of `limit` that `sign` points to, along one axis.
  Polygon Cut(int axis, float limit, float sign) const {
    Polygon kept;
    for (size_t i = 0; i < count; ++i) {
      const Vertex& from = corners[i];
      const Vertex& to = corners[(i + 1) % count];
      const float fromDepth = (from.position[axis] - limit) * sign;
      const float toDepth = (to.position[axis] - limit) * sign;
      if (fromDepth >= 0) kept.Push(from);
      if (fromDepth * toDepth < 0) kept.Push(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
  }
  void Push(const Vertex& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }

  std::array<Vertex, 12> corners;  // eight at most, unless the quad crosses itself
  size_t count = 0;
};

Rect BoundsOf(const QuadBatch::Quad& quad) {
  const Vec2 low = glm::min(glm::min(quad[0].position, quad[1].position), glm::min(quad[2].position, quad[3].position));
  const Vec2 high =
      glm::max(glm::max(quad[0].position, quad[1].position), glm::max(quad[2].position, quad[3].position));
  return Rect::Between(low, high);
}

/// Only these are cut around what hides them. A slanting edge would shift a little, and part from its neighbour's.
bool IsUpright(const QuadBatch::Quad& quad) {
  const auto same = [](float a, float b) { return std::abs(a - b) < 0.001F; };
  return same(quad[0].position.y, quad[1].position.y) && same(quad[2].position.y, quad[3].position.y) &&
         same(quad[0].position.x, quad[3].position.x) && same(quad[1].position.x, quad[2].position.x);
}

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.size.x * rect.size.y; }

/// Where a quad drawn at its own size, a texel of `texture` to a pixel both ways, upright or mirrored, is put so that
/// it may be sampled nearest; none for any other.
///
/// Sampling nearest costs less than smooth sampling, and comes out the same where each pixel's centre is a texel's
/// centre, that is where the texels' edges lie on the pixels' edges. Off them, by a fraction of a pixel, smooth
/// sampling would blur the picture by that fraction, and nearest would shift it. So the quad is put on whole pixels
/// first: each of its edges goes to the pixel edge beside the pixels' centres that it covers, so that it covers the
/// same pixels as before and meets its neighbours as it did. That is only done where it then spans exactly as many
/// pixels as texels, each way, and where its texels' edges lie on its own: it is then crisp, texel for pixel.
///
/// An edge close to a row of pixels' centres is left where it is, and so the quad: a GPU puts corners on a grid of
/// its own, as coarse as a sixteenth of a pixel, and which of two neighbours takes a pixel whose centre lies on the
/// edge that they share is its choice. Moved to a side of its own, the edge could leave a crack there or cover the
/// pixel twice.
std::optional<QuadBatch::Quad> OnWholePixels(const QuadBatch::Quad& quad, Vec2 texture) {
  constexpr float OwnSize = 1.F / 500;    // how far from a texel to a pixel a quad may be drawn
  constexpr float Hair = 1.F / 64;        // of a texel
  constexpr float NearCentre = 1.F / 32;  // of a pixel
  const auto isWhole = [](float texels) { return std::abs(texels - std::round(texels)) < Hair; };
  const auto isNearCentre = [](float at) { return std::abs(at - std::floor(at) - 0.5F) < NearCentre; };
  const Vec2 skew = (quad[2].uv + quad[0].uv - quad[1].uv - quad[3].uv) * texture;
  if (!IsUpright(quad) || glm::any(glm::greaterThanEqual(glm::abs(skew), Vec2{Hair}))) return std::nullopt;
  // A pixel is covered where its centre lies within the quad.
  const auto edge = [](float at) { return std::ceil(at - 0.5F); };
  // Along the bottom edge for x, and up the left one for y.
  Vec2 from{0};
  Vec2 to{0};
  for (const auto& [axis, along] : {std::pair{0, 1}, std::pair{1, 3}}) {
    const Vec2 texels = (quad[along].uv - quad[0].uv) * texture;
    const float span = std::abs(texels[axis]);
    const float pixels = std::abs(quad[along].position[axis] - quad[0].position[axis]);
    if (std::abs(texels[1 - axis]) >= Hair || std::abs(span - pixels) > OwnSize * span || !isWhole(span) ||
        !isWhole(quad[0].uv[axis] * texture[axis]) || isNearCentre(quad[0].position[axis]) ||
        isNearCentre(quad[along].position[axis])) {
      return std::nullopt;
    }
    from[axis] = edge(quad[0].position[axis]);
    to[axis] = edge(quad[along].position[axis]);
    if (std::abs(to[axis] - from[axis]) != std::round(span)) return std::nullopt;
  }
  QuadBatch::Quad placed = quad;
  placed[0].position = from;
  placed[1].position = {to.x, from.y};
  placed[2].position = to;
  placed[3].position = {from.x, to.y};
  return placed;
}

/// Premultiplied light that covers nothing.
bool AddsLight(const QuadBatch::Quad& quad) {
  return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == 0; });
}

bool Within(const Rect& inner, const Rect& outer) {
  return !outer.IsEmpty() && glm::all(glm::greaterThanEqual(inner.min, outer.min)) &&
         glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

/// Premultiplied `color` seen through what lies over it.
glm::vec4 Beneath(const glm::vec4& over, platform::Pixel color) {
  return over + (glm::vec4{color.r, color.g, color.b, color.a} / 255.F * (1 - over.a));
}

/// The one rectangle inside the screen that the rectangles leave uncovered, if they cover all the rest once over.
std::optional<Rect> HoleAmong(std::span<const Rect> rects, const Rect& screen) {
  std::vector<float> xs{screen.min.x, screen.Max().x};
  std::vector<float> ys{screen.min.y, screen.Max().y};
  for (const Rect& rect : rects) {
    if (rect.IsEmpty() || !Within(rect, screen)) return std::nullopt;
    xs.insert(xs.end(), {rect.min.x, rect.Max().x});
    ys.insert(ys.end(), {rect.min.y, rect.Max().y});
  }
  for (std::vector<float>* edges : {&xs, &ys}) {
    std::ranges::sort(*edges);
    edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
  }
  // The grid that all the edges make: each of its cells is wholly in a rectangle or wholly out of all of them.
  const auto coverings = [&](size_t column, size_t row) {
    const Vec2 centre{(xs[column] + xs[column + 1]) / 2, (ys[row] + ys[row + 1]) / 2};
    return std::ranges::count_if(rects, [&](const Rect& rect) { return rect.Contains(centre); });
  };
  Vec2 low{screen.Max()};
  Vec2 high{screen.min};
  for (size_t row = 0; row + 1 < ys.size(); ++row) {
    for (size_t column = 0; column + 1 < xs.size(); ++column) {
      const auto count = coverings(column, row);
      if (count > 1) return std::nullopt;
      if (count == 1) continue;
      low = glm::min(low, Vec2{xs[column], ys[row]});
      high = glm::max(high, Vec2{xs[column + 1], ys[row + 1]});
    }
  }
  // A hole at the screen's edge is a tint over part of it, which is drawn as it is.
  if (low.x >= high.x || low.y >= high.y || glm::any(glm::lessThanEqual(low, screen.min)) ||
      glm::any(glm::greaterThanEqual(high, screen.Max()))) {
    return std::nullopt;
  }
  for (size_t row = 0; row + 1 < ys.size(); ++row) {
    for (size_t column = 0; column + 1 < xs.size(); ++column) {
      const bool inHole = xs[column] >= low.x && xs[column + 1] <= high.x && ys[row] >= low.y && ys[row + 1] <= high.y;
      if (inHole && coverings(column, row) > 0) return std::nullopt;
    }
  }
  return Rect::Between(low, high);
}

}  // namespace

std::string FadedShaderSource(std::string source) {
  source.insert(source.find('\n') + 1, "#define FADE\n");  // after the version, which must come first
  return source;
}

std::string ShadedShaderSource(std::string source) {
  source.insert(source.find('\n') + 1, "#define FADE\n#define SHADE\n");
  return source;
}

QuadBatch::QuadBatch(platform::Gpu& gpu) : _gpu(gpu) {
  _shadings.reserve(UsualShadings);
  _entries.reserve(UsualQuads);
  _pieces.reserve(UsualQuads);
  _corners.reserve(4 * UsualQuads);
}

QuadBatch::~QuadBatch() = default;

void QuadBatch::BeginFrame(Vec2i screenSize, float time, platform::Pixel background, const platform::Texture& atlas) {
  _entries.clear();
  _shadings.assign({Shading{.textured = false}, Shading{}});  // the bottom's, then the present one
  _screenSize = screenSize;
  _time = time;
  _background = background;
  _atlas = &atlas;
  _isWhole = true;
}

void QuadBatch::SetShading(const Shading& shading) {
  if (shading != _shadings.back()) _shadings.push_back(shading);
}

void QuadBatch::Add(const Quad& quad, const Rect& clip, const Rect& solid, bool rimIsClear) {
  const Shading& shading = _shadings.back();
  // A material's shader may sample anywhere, and is left to sample as it was written for.
  const std::optional<Quad> placed = shading.textured && shading.material == nullptr && shading.texture == nullptr
                                         ? OnWholePixels(quad, Vec2(_atlas->Size()))
                                         : std::nullopt;
  _entries.push_back({placed.value_or(quad), clip, solid.IsEmpty() ? solid : solid.Intersection(clip),
                      _shadings.size() - 1, rimIsClear, placed.has_value()});
}

void QuadBatch::Flush() {
  Draw(_entries, _isWhole ? std::optional(_background) : std::nullopt);
  _entries.clear();
  // The atlas may change before the rest is added, and a picture of what came before would not show it.
  _isWhole = false;
  _frozen.count = 0;
  _lastEntries.clear();
}

void QuadBatch::EndFrame() {
  if (!_isWhole) return Flush();
  const size_t still = StillSinceLastFrame();
  if (still < _frozen.count) _frozen.count = 0;
  if (still > _frozen.count && IsWorthFreezing(still)) Freeze(still);
  RememberFrame();
  if (_frozen.count > 0) {
    DrawOverFrozen();
  } else {
    Draw(_entries, _background);
  }
  _entries.clear();
}

void QuadBatch::Draw(std::span<const Entry> entries, std::optional<platform::Pixel> bottom) {
  _fades.clear();
  const glm::vec4 underAll = bottom ? FoldTints(entries) : glm::vec4{0};
  _shadeAt = bottom ? FoldShade(entries) : std::nullopt;
  FindVisiblePieces(entries);
  const Rect screen{Vec2{0}, Vec2(_screenSize)};
  if (_shadeAt && !_cover.Hides(screen)) {
    // The bottom lies beneath the shade too: where it shows, it is drawn as a piece of its own.
    const Vec2 size(_screenSize);
    const Vertex corner{{0, 0}, {0, 0}, *bottom};
    _bottom.quad = {corner, corner, corner, corner};
    _bottom.quad[1].position = {size.x, 0};
    _bottom.quad[2].position = size;
    _bottom.quad[3].position = {0, size.y};
    _bottom.clip = _bottom.solid = screen;
    _bottom.shading = PlainShading;
    for (const Rect& rect : _cover.Uncovered(screen)) AddPiece(_bottom, rect, _hole.has_value());
  } else if (!_shadeAt && underAll.a > 0 && !_cover.Hides(screen)) {
    FillBottom(*bottom, underAll);
  }
  const Shading* shading = &_shadings.back();
  bool opaque = false;
  glm::vec4 fade{0};
  bool shaded = false;
  bool nearest = false;
  // Beneath the tint with a hole, what lies in the hole and what lies around it never overlap: each is drawn in a run
  // of its own, from the back, and then what lies over the tint.
  if (_hole) {
    const auto isOver = [&](const Piece& piece) {
      return piece.entry != &_bottom && static_cast<size_t>(piece.entry - entries.data()) >= _hole->first;
    };
    const auto beneath = std::stable_partition(_pieces.begin(), _pieces.end(), isOver);
    std::stable_partition(beneath, _pieces.end(), [](const Piece& piece) { return piece.inHole; });
  }
  ChooseSampling();
  for (auto piece = _pieces.rbegin(); piece != _pieces.rend(); ++piece) {
    const Shading& wanted = _shadings[piece->entry->shading];
    const bool isOpaque = AreaOf(piece->clip) >= LargeOpaque && Within(piece->clip, piece->entry->solid);
    const bool isBottom = piece->entry == &_bottom;
    const auto index = static_cast<size_t>(piece->entry - entries.data());
    const glm::vec4 wantedFade = isBottom         ? (piece->inHole ? _underHole : underAll)
                                 : _fades.empty() ? glm::vec4{0}
                                 : piece->inHole  ? _holeFades[index]
                                                  : _fades[index];
    const bool wantsShade = _shadeAt && (isBottom || index < *_shadeAt);
    const bool addsLight = (wantedFade.a > 0 || wantsShade) && AddsLight(piece->entry->quad);
    // Light added beneath a tint is held down before anything covers it.
    if ((&wanted != shading && wanted != *shading) || isOpaque != opaque || wantedFade != fade ||
        wantsShade != shaded || piece->nearest != nearest || (!_ceiling.empty() && !addsLight)) {
      Send(*shading, opaque, fade, shaded, nearest);
    }
    shading = &wanted;
    opaque = isOpaque;
    fade = wantedFade;
    shaded = wantsShade;
    nearest = piece->nearest;
    const size_t first = _corners.size();
    AppendClipped(piece->entry->quad, piece->clip);
    if (addsLight) {
      _ceiling.insert(_ceiling.end(), _corners.begin() + static_cast<std::ptrdiff_t>(first), _corners.end());
    }
  }
  Send(*shading, opaque, fade, shaded, nearest);
}

// Each piece on whole pixels looks the same sampled either way, so a run of them too small to pay for the draw calls
// that would part it from the pieces around it is sampled as they are. Those are pieces drawn from the back, which is
// the end of the list.
void QuadBatch::ChooseSampling() {
  for (size_t end = _pieces.size(); end > 0;) {
    size_t start = end;
    float area = 0;
    while (start > 0 && _pieces[start - 1].entry->nearest) area += AreaOf(_pieces[--start].clip);
    const bool isWorth = area >= NearestRun;
    for (size_t i = start; i < end; ++i) _pieces[i].nearest = isWorth;
    end = start < end ? start : end - 1;
  }
}

void QuadBatch::FillBottom(platform::Pixel bottom, const glm::vec4& underAll) {
  const auto faded = [&](const glm::vec4& fade) {
    const auto channel = [&](uint8_t value, float over) {
      return static_cast<uint8_t>(RoundToInt((static_cast<float>(value) * (1 - fade.a)) + (over * 255)));
    };
    return platform::Pixel{channel(bottom.r, fade.r), channel(bottom.g, fade.g), channel(bottom.b, fade.b), 255};
  };
  _gpu.Fill(faded(underAll));
  if (!_hole) return;
  // The pixels whose centres lie in the hole, as the tint's own pieces leave them.
  const glm::ivec2 low(glm::ceil(_hole->rect.min - 0.5F));
  const glm::ivec2 high(glm::ceil(_hole->rect.Max() - 0.5F));
  _gpu.Fill(faded(_underHole), low, high - low);
}

bool QuadBatch::IsTint(const Entry& entry) const {
  const Shading& shading = _shadings[entry.shading];
  if (shading.textured || shading.material != nullptr || shading.texture != nullptr || !IsUpright(entry.quad)) {
    return false;
  }
  const platform::Pixel color = entry.quad[0].color;
  const bool isEven = std::ranges::all_of(entry.quad, [&](const Vertex& corner) { return corner.color == color; });
  return isEven && color.a > 0 && color.a < 255 &&
         Within({Vec2{0}, Vec2(_screenSize)}, BoundsOf(entry.quad).Intersection(entry.clip));
}

bool QuadBatch::IsPlainFill(const Entry& entry) const {
  const Shading& shading = _shadings[entry.shading];
  if (shading.material != nullptr || shading.texture != nullptr || !IsUpright(entry.quad)) return false;
  const auto isWhite = [&](const Vertex& corner) {
    return glm::all(glm::greaterThanEqual(corner.uv, _white.min)) &&
           glm::all(glm::lessThanEqual(corner.uv, _white.Max()));
  };
  if (shading.textured && (_white.IsEmpty() || !std::ranges::all_of(entry.quad, isWhite))) return false;
  const platform::Pixel color = entry.quad[0].color;
  const bool isEven = std::ranges::all_of(entry.quad, [&](const Vertex& corner) { return corner.color == color; });
  return isEven && color.a > 0 && color.a < 255;
}

std::optional<QuadBatch::Hole> QuadBatch::FindHole(std::span<const Entry> entries, size_t last) const {
  constexpr size_t MostPieces = 4;  // below, above, left and right of the hole
  const Rect screen{Vec2{0}, Vec2(_screenSize)};
  if (!IsPlainFill(entries[last]) || IsTint(entries[last])) return std::nullopt;
  std::array<Rect, MostPieces> rects;
  size_t count = 0;
  float area = 0;
  for (size_t i = last + 1; i-- > 0 && count < MostPieces;) {
    const Entry& entry = entries[i];
    if (!IsPlainFill(entry) || !(entry.quad[0].color == entries[last].quad[0].color)) break;
    rects.at(count) = BoundsOf(entry.quad).Intersection(entry.clip);
    area += AreaOf(rects.at(count++));
    // Worth the parts that it cuts what lies beneath into only if it dims most of the screen.
    if (area < AreaOf(screen) / 2) continue;
    if (const std::optional<Rect> hole = HoleAmong(std::span(rects).first(count), screen)) {
      return Hole{.first = i, .last = last, .rect = *hole};
    }
  }
  return std::nullopt;
}

bool QuadBatch::IsShade(const Entry& entry) const {
  const Shading& shading = _shadings[entry.shading];
  // The world's view comes back to the screen's edges within a hair, and no pixel's centre lies in that hair.
  constexpr Vec2 Hair{0.01F};
  const Rect shown = BoundsOf(entry.quad).Intersection(entry.clip);
  return shading.material != nullptr && shading.material->ShadeDetail() > 0 && shading.texture == nullptr &&
         IsUpright(entry.quad) && Within({Hair, Vec2(_screenSize) - 2.F * Hair}, shown);
}

std::optional<size_t> QuadBatch::FoldShade(std::span<const Entry> entries) {
  size_t shade = entries.size();
  while (shade > 0 && !IsShade(entries[shade - 1])) --shade;
  if (shade-- == 0) return std::nullopt;
  // The shade is mixed in beneath the tints over it, and one beneath it would come out in the wrong order.
  if (!_fades.empty() && std::any_of(_fades.begin(), _fades.begin() + static_cast<std::ptrdiff_t>(shade),
                                     [](const glm::vec4& fade) { return fade == Folded; })) {
    return std::nullopt;
  }
  DrawShade(entries[shade]);
  return shade;
}

/// Into a picture a fraction of the screen's size, which what lies beneath samples as it is drawn.
void QuadBatch::DrawShade(const Entry& entry) {
  const Shading& shading = _shadings[entry.shading];
  const Vec2 screen(_screenSize);
  const Vec2i size = glm::max(Vec2i(glm::ceil(screen * shading.material->ShadeDetail())), Vec2i{1});
  if (!_shade || _shade->Size() != size) {
    _shade = std::make_unique<platform::DrawTarget>(size, platform::Texture::Sampling::Smooth);
  }
  // Its corners in the picture's pixels, so that it is counted as the few pixels that it is.
  const Vec2 scale = Vec2(size) / screen;
  Quad quad = entry.quad;
  for (Vertex& corner : quad) corner.position *= scale;
  Shading coarse = shading;
  coarse.screenToWorld.x /= scale.x;
  coarse.screenToWorld.y /= scale.y;

  const platform::DrawTarget* back = _gpu.Target();
  _gpu.DrawInto(*_shade, std::nullopt);
  AppendClipped(quad, {Vec2{0}, Vec2(size)});
  const platform::Shader& shader = ProgramFor(coarse).shader;
  shader.Use();
  SetUniforms(shader, coarse, size);
  _atlas->Bind();
  _gpu.DrawQuads(_corners, /*opaque=*/true);  // the shade itself, not over anything
  _corners.clear();
  if (back != nullptr) {
    _gpu.DrawInto(*back, std::nullopt);
  } else {
    _gpu.DrawIntoView();
  }
}

glm::vec4 QuadBatch::FoldTints(std::span<const Entry> entries) {
  _fades.clear();
  _holeFades.clear();
  _hole.reset();
  _underHole = glm::vec4{0};
  // The topmost hole only: what lies beneath two would come in more parts than it saves.
  for (size_t i = entries.size(); i-- > 0 && !_hole;) _hole = FindHole(entries, i);
  if (!_hole && std::ranges::none_of(entries, [&](const Entry& entry) { return IsTint(entry); })) return glm::vec4{0};
  _fades.resize(entries.size());
  if (_hole) _holeFades.resize(_hole->first);
  // What lies over each entry, from the front: a tint beneath another is seen through it.
  glm::vec4 over{0};
  glm::vec4 inHole{0};
  for (size_t i = entries.size(); i-- > 0;) {
    if (_hole && i >= _hole->first && i <= _hole->last) {
      if (i == _hole->first) over = Beneath(over, entries[i].quad[0].color);
      _fades[i] = Folded;
      continue;
    }
    if (!IsTint(entries[i])) {
      _fades[i] = over;
      if (i < _holeFades.size()) _holeFades[i] = inHole;
      continue;
    }
    over = Beneath(over, entries[i].quad[0].color);
    inHole = Beneath(inHole, entries[i].quad[0].color);
    _fades[i] = Folded;
  }
  _underHole = inHole;
  return over;
}

void QuadBatch::FindVisiblePieces(std::span<const Entry> entries) {
  _cover.Clear(_screenSize);
  _pieces.clear();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    const auto index = static_cast<size_t>(&*entry - entries.data());
    if ((!_fades.empty() && _fades[index] == Folded) || index == _shadeAt) continue;
    const Rect bounds = BoundsOf(entry->quad).Intersection(entry->clip);
    if (bounds.IsEmpty() || _cover.Hides(bounds)) {
      // The first piece of a large picture may speak for the solid part of the whole.
      if (!Within(entry->solid, bounds)) _cover.Add(entry->solid);
      continue;
    }
    const bool isBeneathHole = _hole && index < _hole->first;
    // A turned quad is cut along whole pixels, on which no pixel's centre lies. Only its slanting edges may shift by a
    // hair where they are cut, which shows nothing where they run over clear texels.
    if (entry->rimIsClear || IsUpright(entry->quad)) {
      for (const Rect& rect : _cover.Uncovered(bounds)) AddPiece(*entry, rect.Intersection(entry->clip), isBeneathHole);
    } else {
      AddPiece(*entry, entry->clip, isBeneathHole);
    }
    _cover.Add(entry->solid);
  }
}

void QuadBatch::AddPiece(const Entry& entry, const Rect& clip, bool isBeneathHole) {
  const Rect inHole = isBeneathHole ? clip.Intersection(_hole->rect) : Rect{};
  if (inHole.IsEmpty()) {
    _pieces.push_back({&entry, clip});
    return;
  }
  _pieces.push_back({&entry, inHole, true});
  const Vec2 low = inHole.min;
  const Vec2 high = inHole.Max();
  for (const Rect& part :
       {Rect::Between(clip.min, {clip.Max().x, low.y}), Rect::Between({clip.min.x, high.y}, clip.Max()),
        Rect::Between({clip.min.x, low.y}, {low.x, high.y}), Rect::Between({high.x, low.y}, {clip.Max().x, high.y})}) {
    if (!part.IsEmpty()) _pieces.push_back({&entry, part});
  }
}

size_t QuadBatch::StillSinceLastFrame() {
  if (_screenSize != _lastScreenSize || !(_background == _lastBackground)) return 0;
  const size_t most = std::min(_entries.size(), _lastEntries.size());
  size_t still = 0;
  while (still < most && IsStill(_entries[still], _lastEntries[still], _lastShadings, _lastRevisions)) ++still;
  return still;
}

bool QuadBatch::IsStill(const Entry& entry, const Entry& before, const std::vector<Shading>& shadingsBefore,
                        const std::vector<uint64_t>& revisionsBefore) {
  if (!IsSame(entry.quad, before.quad) || entry.clip != before.clip || entry.solid != before.solid ||
      entry.nearest != before.nearest) {
    return false;
  }
  const Shading& shading = _shadings[entry.shading];
  if (shading != shadingsBefore[before.shading]) return false;
  if (shading.material == nullptr) return true;
  return shading.material->Revision() == revisionsBefore[before.shading] && !ProgramFor(shading).readsTime;
}

bool QuadBatch::IsWorthFreezing(size_t count) const {
  if (_frozen.count > 0) return true;
  float area = 0;
  for (size_t i = 0; i < count; ++i) area += AreaOf(BoundsOf(_entries[i].quad).Intersection(_entries[i].clip));
  return area / static_cast<float>(_screenSize.x * _screenSize.y) >= FreezeFrom;
}

void QuadBatch::Freeze(size_t count) {
  if (!_frozen.picture || _frozen.picture->Size() != _screenSize) {
    _frozen.picture = std::make_unique<platform::DrawTarget>(_screenSize);
    _frozen.count = 0;
  }
  // The picture still holds the entries that it had, and only those that have stood still since are drawn over them.
  const size_t first = _frozen.count;
  _gpu.DrawInto(*_frozen.picture, first == 0 ? std::optional(_background) : std::nullopt);
  Draw(std::span(_entries).subspan(first, count - first), first == 0 ? std::optional(_background) : std::nullopt);
  _gpu.DrawIntoView();
  _frozen.count = count;
}

void QuadBatch::DrawOverFrozen() {
  const Vec2 size(_screenSize);
  const platform::Pixel white{255, 255, 255, 255};
  const Quad copy{Vertex{{0, 0}, {0, 0}, white}, Vertex{{size.x, 0}, {1, 0}, white}, Vertex{size, {1, 1}, white},
                  Vertex{{0, size.y}, {0, 1}, white}};
  const Rect screen{Vec2{0}, size};
  _shadings.push_back({.texture = &_frozen.picture->Picture()});
  _overFrozen.clear();
  _overFrozen.push_back({copy, screen, screen, _shadings.size() - 1});
  _overFrozen.insert(_overFrozen.end(), _entries.begin() + static_cast<std::ptrdiff_t>(_frozen.count), _entries.end());
  Draw(_overFrozen, _background);
}

void QuadBatch::RememberFrame() {
  _lastEntries = _entries;
  _lastShadings = _shadings;
  _lastRevisions.clear();
  for (const Shading& shading : _shadings) {
    _lastRevisions.push_back(shading.material != nullptr ? shading.material->Revision() : 0);
  }
  _lastBackground = _background;
  _lastScreenSize = _screenSize;
}

void QuadBatch::AppendClipped(const Quad& quad, const Rect& clip) {
  if (std::ranges::all_of(quad, [&](const Vertex& corner) { return clip.Contains(corner.position); })) {
    _corners.insert(_corners.end(), quad.begin(), quad.end());
    return;
  }
  Polygon polygon{.corners = {quad[0], quad[1], quad[2], quad[3]}, .count = 4};
  for (const int axis : {0, 1}) polygon = polygon.Cut(axis, clip.min[axis], 1).Cut(axis, clip.Max()[axis], -1);
  const auto& corners = polygon.corners;
  for (size_t i = 1; i + 1 < polygon.count; i += 2) {
    _corners.insert(_corners.end(),
                    {corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]});
  }
}

void QuadBatch::Send(const Shading& shading, bool opaque, const glm::vec4& fade, bool shaded, bool nearest) {
  if (_corners.empty()) return;
  const bool faded = fade.a > 0 || shaded;
  const platform::Shader& shader = ProgramFor(shading, faded, shaded).shader;
  shader.Use();
  SetUniforms(shader, shading, _screenSize);
  if (faded) shader.Set("_Fade", fade);
  if (shaded) SetShadeUniforms(shader);
  (shading.texture != nullptr ? shading.texture : _atlas)->Bind();
  for (size_t first = 0; first < _corners.size(); first += MaxCorners) {
    _gpu.DrawQuads(std::span(_corners).subspan(first, std::min(MaxCorners, _corners.size() - first)), opaque, nearest);
  }
  _corners.clear();
  if (!_ceiling.empty()) DrawCeiling(fade, shaded);
}

// Light added beneath a tint goes no further than white would through it, as when the tint lies over it: white, as
// the tint and the shade mix it.
void QuadBatch::DrawCeiling(const glm::vec4& fade, bool shaded) {
  for (Vertex& corner : _ceiling) corner.color = {255, 255, 255, 255};
  const Shading plain{.textured = false};
  const platform::Shader& shader = ProgramFor(plain, /*faded=*/true, shaded).shader;
  shader.Use();
  SetUniforms(shader, plain, _screenSize);
  shader.Set("_Fade", fade);
  if (shaded) SetShadeUniforms(shader);
  for (size_t first = 0; first < _ceiling.size(); first += MaxCorners) {
    _gpu.DrawCeiling(std::span(_ceiling).subspan(first, std::min(MaxCorners, _ceiling.size() - first)));
  }
  _ceiling.clear();
}

/// Each shader comes in three: as it is, for what lies beneath a tint, which its colour is mixed toward, and for what
/// lies beneath a shade as well.
const QuadBatch::Program& QuadBatch::ProgramFor(const Shading& shading, bool faded, bool shaded) {
  std::string_view name = shading.textured ? "sprite" : "fill";
  if (shading.material != nullptr) name = shading.material->ShaderName();
  const std::string key = shaded  ? fmt::format("{} shaded", name)
                          : faded ? fmt::format("{} faded", name)
                                  : std::string(name);
  if (const auto found = _shaders.find(key); found != _shaders.end()) return found->second;
  const std::string file = fmt::format("{}.frag", name);
  std::string source = ReadShader(file);
  if (shaded) {
    source = ShadedShaderSource(std::move(source));
  } else if (faded) {
    source = FadedShaderSource(std::move(source));
  }
  std::string vertexSource = ReadShader("sprite.vert");
  if (shaded) vertexSource = ShadedShaderSource(std::move(vertexSource));
  return _shaders.try_emplace(key, "shaders/" + file, vertexSource, source).first->second;
}

void QuadBatch::SetShadeUniforms(const platform::Shader& shader) const {
  shader.Set("_Shade", 1);
  _shade->Picture().Bind(1);
}

void QuadBatch::SetUniforms(const platform::Shader& shader, const Shading& shading, Vec2i screenSize) const {
  shader.Set("_ScreenSize", Vec2(screenSize));
  if (shading.material == nullptr) return;
  const Affine& toWorld = shading.screenToWorld;
  shader.Set("_ScreenToWorld", glm::vec4{toWorld.x.x, toWorld.y.y, toWorld.origin});
  shader.Set("_SpriteBounds", glm::vec4{shading.uvBounds.min, shading.uvBounds.Max()});
  shader.Set("_DesignPixel", shading.uvPerPixel);
  shader.Set("_Time", _time);
  for (const auto& [name, value] : shading.material->Floats()) shader.Set(name.c_str(), value);
  for (const auto& [name, value] : shading.material->Vectors()) shader.Set(name.c_str(), value);
  for (const auto& [name, color] : shading.material->Colors()) {
    shader.Set(name.c_str(), glm::vec4{color.r, color.g, color.b, 1} * color.a);
  }
}

}  // namespace cinder
