#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/base/named_enum.h"

namespace cinder {

// After Linear they come in threes, In, Out and InOut; `Eased` relies on that.
NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
           InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InCirc, OutCirc, InOutCirc, InExpo, OutExpo,
           InOutExpo, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
           InOutBounce);

/// Progress 0..1 bent by an ease. Exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

/// A designer's curve: an ease, or a smooth line through keys that never overshoots them.
/// In content: the name of an ease, a constant, or [[time, value], ...] in order of time.
class Curve {
 public:
  Curve(Ease ease = Ease::Linear) : _ease(ease) {}
  explicit Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}

  /// Holds its first and last values beyond its ends.
  float Evaluate(float time) const;

 private:
  float SlopeAt(size_t key) const;

  Ease _ease = Ease::Linear;
  std::vector<Vec2> _keys;
};

}  // namespace cinder
