#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"

namespace cinder {

class GroundLine;

/// Strews pictures along the ground line: trees on it, bones beneath it. Each stretch of land always gets the same
/// one, worked out as it is drawn, so an endless track costs no more than a short one.
class PropScatter : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void Draw(Painter& painter) const override;

 private:
  Ref<GroundLine> ground;
  std::vector<const Sprite*> sprites;
  int seed = 0;
  float spacing = 5;  // units of land for each prop; at least the widest one's width
  FloatRange height;  // units above the ground
  FloatRange scale{1, 1};
};

/// Dresses a landscape for the time of day: tints it at night, and swaps the sun for the moon.
class NightLook : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  void Apply(bool night);

  Color tint;
  std::vector<Ref<Object>> tinted;
  std::vector<Ref<Object>> dayOnly;
  std::vector<Ref<Object>> nightOnly;
};

}  // namespace cinder
