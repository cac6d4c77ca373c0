#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/content/asset.h"

namespace cinder {

/// A way to draw other than the plain one. content/data/engine/materials.json has the game's.
/// All that use a material share it, so setting a property changes every one of them.
class Material : public Asset {
 public:
  template <class T>
  using Properties = std::map<std::string, T, std::less<>>;

  void Describe(Fields& fields) override;
  void Validate() override;

  /// Setting a property that the material does not declare is logged as an error; reading one gives 0.
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, Vec2 value);
  float GetFloat(std::string_view name) const;
  Vec2 GetVector(std::string_view name) const;

  bool IsAdditive() const { return additive; }
  bool IsGrey() const { return grey; }
  bool IsDrawn() const { return drawnWhile.empty() || GetFloat(drawnWhile) != 0; }
  const std::string& ShaderName() const { return shader; }
  float Margin() const { return margin; }
  /// Above 0 for a shade that changes slowly across the screen: drawn over the whole view, it is worked out at this
  /// share of the view's size, and what lies beneath it is darkened by a sample of that instead of drawn over.
  float ShadeDetail() const { return shadeDetail; }
  const Properties<float>& Floats() const { return floats; }
  const Properties<Vec2>& Vectors() const { return vectors; }
  const Properties<Color>& Colors() const { return colors; }
  /// Goes up whenever a property is set, so that a picture drawn with the material can tell it is out of date.
  uint64_t Revision() const { return revision; }

 private:
  // These two cost no draw call.
  bool additive = false;  // adds its light to what lies beneath
  bool grey = false;

  std::string shader;        // a fragment shader of content/shaders, without ".frag"; each use is a draw call
  float margin = 0;          // design pixels that the shader may draw beyond a simple sprite's edges
  std::string drawnWhile;    // a float property; while it is 0 nothing is drawn
  float shadeDetail = 0;     // of the view's size, along each side
  Properties<float> floats;  // the shader's uniforms, by name
  Properties<Vec2> vectors;
  Properties<Color> colors;
  uint64_t revision = 0;
};

}  // namespace cinder
