#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace cinder {

/// The frames of a flip-book animation, such as a tank's tracks.
class AnimationData : public Asset {
 public:
  void Describe(Fields& fields) override { fields("animationSprites", animationSprites); }

  std::vector<const Sprite*> animationSprites;
};

}  // namespace cinder
