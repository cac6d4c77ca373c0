#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/render/backend/cover.h"
#include "platform/gpu.h"

namespace cinder {

class Material;

/// Which shader draws a quad. For a material's own, also what it is told of the thing it draws.
struct Shading {
  bool textured = true;
  const Material* material = nullptr;
  Rect uvBounds;         // of the sprite in the atlas
  Vec2 uvPerPixel{0};    // per design pixel of the sprite
  Affine screenToWorld;  // or to the canvas

  bool operator==(const Shading&) const = default;
};

/// Gathers quads, in screen pixels, and sends what shows of them to the GPU in as few draw calls as their shaders
/// allow.
class QuadBatch {
 public:
  using Quad = std::array<platform::Vertex, 4>;

  explicit QuadBatch(platform::Gpu& gpu);

  /// `time` is for shaders that move, in seconds.
  void BeginFrame(Vec2 screenSize, float time);
  void SetShading(const Shading& shading);
  /// Only what lies inside `clip` is drawn: cutting quads here, where a scissor would end the draw call, keeps it
  /// going. Inside `solid` the quad hides all that came before it.
  void Add(const Quad& quad, const Rect& clip, const Rect& solid);
  void Flush();

 private:
  struct Entry {
    Quad quad;
    Rect clip;
    Rect solid;
    size_t shading = 0;
  };
  /// Some of an entry that nothing hides.
  struct Piece {
    const Entry* entry = nullptr;
    Rect clip;
  };

  /// From front to back.
  void FindVisiblePieces();
  void AppendClipped(const Quad& quad, const Rect& clip);
  void Send(const Shading& shading);
  const platform::Shader& ShaderFor(const Shading& shading);
  void SetUniforms(const platform::Shader& shader, const Shading& shading) const;

  platform::Gpu& _gpu;
  std::map<std::string, platform::Shader, std::less<>> _shaders;
  std::vector<Shading> _shadings;  // the last is the present one
  std::vector<Entry> _entries;
  Cover _cover;
  std::vector<Piece> _pieces;
  std::vector<platform::Vertex> _corners;
  Vec2 _screenSize{1};
  float _time = 0;
};

}  // namespace cinder
