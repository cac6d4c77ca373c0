#include "engine/render/backend/quad_batch.h"

#include "engine/content/content_error.h"
#include "engine/render/material.h"
#include "platform/files.h"

namespace cinder {
namespace {

using platform::Vertex;

constexpr size_t MaxCorners = size_t{platform::Gpu::MaxQuads} * 4;
constexpr size_t UsualQuads = 4096;
constexpr size_t UsualShadings = 64;

std::string ReadShader(const std::string& file) {
  const std::string path = platform::AssetsFolder() + "/shaders/" + file;
  std::optional<std::string> source = platform::ReadFile(path);
  if (!source) throw ContentError(path + ": cannot be read");
  return std::move(*source);
}

Vertex Between(const Vertex& from, const Vertex& to, float t) {
  const auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(RoundToInt(Lerp(a, b, t))); };
  return {Lerp(from.position, to.position, t),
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

}  // namespace

QuadBatch::QuadBatch(platform::Gpu& gpu) : _gpu(gpu) {
  _shadings.reserve(UsualShadings);
  _entries.reserve(UsualQuads);
  _pieces.reserve(UsualQuads);
  _corners.reserve(4 * UsualQuads);
}

void QuadBatch::BeginFrame(Vec2 screenSize, float time) {
  _entries.clear();
  _shadings.assign({Shading{}});
  _screenSize = screenSize;
  _time = time;
}

void QuadBatch::SetShading(const Shading& shading) {
  if (shading != _shadings.back()) _shadings.push_back(shading);
}

void QuadBatch::Add(const Quad& quad, const Rect& clip, const Rect& solid) {
  _entries.push_back({quad, clip, solid.IsEmpty() ? solid : solid.Intersection(clip), _shadings.size() - 1});
}

void QuadBatch::Flush() {
  FindVisiblePieces();
  const Shading* shading = &_shadings.back();
  for (auto piece = _pieces.rbegin(); piece != _pieces.rend(); ++piece) {
    const Shading& wanted = _shadings[piece->entry->shading];
    if (&wanted != shading && wanted != *shading) Send(*shading);
    shading = &wanted;
    AppendClipped(piece->entry->quad, piece->clip);
  }
  Send(*shading);
  _entries.clear();
}

void QuadBatch::FindVisiblePieces() {
  _cover.Clear();
  _pieces.clear();
  for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
    const Rect bounds = BoundsOf(entry->quad).Intersection(entry->clip);
    if (bounds.IsEmpty() || _cover.Hides(bounds)) continue;
    if (IsUpright(entry->quad)) {
      for (const Rect& rect : _cover.Uncovered(bounds)) _pieces.push_back({&*entry, rect.Intersection(entry->clip)});
    } else {
      _pieces.push_back({&*entry, entry->clip});
    }
    _cover.Add(entry->solid);
  }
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

void QuadBatch::Send(const Shading& shading) {
  if (_corners.empty()) return;
  const platform::Shader& shader = ShaderFor(shading);
  shader.Use();
  SetUniforms(shader, shading);
  for (size_t first = 0; first < _corners.size(); first += MaxCorners) {
    _gpu.DrawQuads(std::span(_corners).subspan(first, std::min(MaxCorners, _corners.size() - first)));
  }
  _corners.clear();
}

const platform::Shader& QuadBatch::ShaderFor(const Shading& shading) {
  std::string_view name = shading.textured ? "sprite" : "fill";
  if (shading.material != nullptr) name = shading.material->ShaderName();
  if (const auto found = _shaders.find(name); found != _shaders.end()) return found->second;
  const std::string file = fmt::format("{}.frag", name);
  return _shaders.try_emplace(std::string(name), "shaders/" + file, ReadShader("sprite.vert"), ReadShader(file))
      .first->second;
}

void QuadBatch::SetUniforms(const platform::Shader& shader, const Shading& shading) const {
  shader.Set("_ScreenSize", _screenSize);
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
