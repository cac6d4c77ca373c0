#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "platform/gpu.h"

namespace cinder {

class Material;

/// What a material's own shader is told of the thing it draws. Without a material, the plain shader draws.
struct Shading {
  const Material* material = nullptr;
  Rect uvBounds;         // of the sprite in the atlas
  Vec2 uvPerPixel{0};    // per design pixel of the sprite
  Affine screenToWorld;  // or to the canvas

  bool operator==(const Shading&) const = default;
};

/// Gathers quads, in screen pixels, and sends them to the GPU in as few draw calls as their shaders allow.
class QuadBatch {
 public:
  using Quad = std::array<platform::Vertex, 4>;

  explicit QuadBatch(platform::Gpu& gpu);

  /// `time` is for shaders that move, in seconds.
  void BeginFrame(Vec2 screenSize, float time);
  void SetShading(const Shading& shading);
  void SetPlainShading() {
    if (_shading.material != nullptr) SetShading({});
  }
  void Add(const Quad& quad);
  /// Adds only what lies inside `clip`. Cutting quads here, where a scissor would end the draw call, keeps it going.
  void AddClipped(const Quad& quad, const Rect& clip);
  void Flush();
  /// Forgets the quads not yet sent, for when all of them are about to be covered.
  void Discard() { _corners.clear(); }

 private:
  const platform::Shader& ShaderNamed(const std::string& name);
  void SetUniforms(const platform::Shader& shader) const;

  platform::Gpu& _gpu;
  std::map<std::string, platform::Shader> _shaders;
  std::vector<platform::Vertex> _corners;
  Shading _shading;
  Vec2 _screenSize{1};
  float _time = 0;
};

}  // namespace cinder
