#include "engine/render/backend/quad_batch.h"

#include "engine/content/content_error.h"
#include "engine/render/material.h"
#include "platform/files.h"

namespace cinder {
namespace {

using platform::Vertex;

constexpr size_t MaxCorners = size_t{platform::Gpu::MaxQuads} * 4;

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

}  // namespace

QuadBatch::QuadBatch(platform::Gpu& gpu) : _gpu(gpu) { _corners.reserve(MaxCorners); }

void QuadBatch::BeginFrame(Vec2 screenSize, float time) {
  _corners.clear();
  _shading = {};
  _screenSize = screenSize;
  _time = time;
}

void QuadBatch::SetShading(const Shading& shading) {
  if (shading == _shading) return;
  Flush();
  _shading = shading;
}

void QuadBatch::Add(const Quad& quad) {
  if (_corners.size() == MaxCorners) Flush();
  _corners.insert(_corners.end(), quad.begin(), quad.end());
}

void QuadBatch::AddClipped(const Quad& quad, const Rect& clip) {
  if (std::ranges::all_of(quad, [&](const Vertex& corner) { return clip.Contains(corner.position); })) {
    Add(quad);
    return;
  }
  Polygon polygon{.corners = {quad[0], quad[1], quad[2], quad[3]}, .count = 4};
  for (const int axis : {0, 1}) polygon = polygon.Cut(axis, clip.min[axis], 1).Cut(axis, clip.Max()[axis], -1);
  const auto& corners = polygon.corners;
  for (size_t i = 1; i + 1 < polygon.count; i += 2) {
    Add({corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]});
  }
}

void QuadBatch::Flush() {
  if (_corners.empty()) return;
  static const std::string plain = "sprite";
  const platform::Shader& shader = ShaderNamed(_shading.material != nullptr ? _shading.material->ShaderName() : plain);
  shader.Use();
  SetUniforms(shader);
  _gpu.DrawQuads(_corners);
  _corners.clear();
}

const platform::Shader& QuadBatch::ShaderNamed(const std::string& name) {
  if (const auto found = _shaders.find(name); found != _shaders.end()) return found->second;
  const std::string file = name + ".frag";
  return _shaders.try_emplace(name, "shaders/" + file, ReadShader("sprite.vert"), ReadShader(file)).first->second;
}

void QuadBatch::SetUniforms(const platform::Shader& shader) const {
  shader.Set("_ScreenSize", _screenSize);
  if (_shading.material == nullptr) return;
  const Affine& toWorld = _shading.screenToWorld;
  shader.Set("_ScreenToWorld", glm::vec4{toWorld.x.x, toWorld.y.y, toWorld.origin});
  shader.Set("_SpriteBounds", glm::vec4{_shading.uvBounds.min, _shading.uvBounds.Max()});
  shader.Set("_DesignPixel", _shading.uvPerPixel);
  shader.Set("_Time", _time);
  for (const auto& [name, value] : _shading.material->Floats()) shader.Set(name.c_str(), value);
  for (const auto& [name, value] : _shading.material->Vectors()) shader.Set(name.c_str(), value);
  for (const auto& [name, color] : _shading.material->Colors()) {
    shader.Set(name.c_str(), glm::vec4{color.r, color.g, color.b, 1} * color.a);
  }
}

}  // namespace cinder
