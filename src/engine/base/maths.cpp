/*
 * Holds the longer pieces of the engine's 2D maths: transforms, rounding, and steps towards a
 * target.
 */
#include "engine/base/maths.h"

#include <limits>

namespace cinder {

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  // A transform squashed flat has no inverse; the zero one returned sends every point to 0.
  if (std::abs(determinant) < 1e-12F) return {Vec2{0}, Vec2{0}, Vec2{0}};
  Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
  // Needs the inverted axes from the line above.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  // A unit square turned by 45 degrees gets a box about 1.41 wide.
  return Rect::Around(Point(rect.Centre()), glm::abs(x * rect.size.x) + glm::abs(y * rect.size.y));
}

int RoundToInt(float value) {
  // Clamping would let NaN through to the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  using Limits = std::numeric_limits<int>;
  // Clamped as double, since float cannot hold the largest int exactly.
  return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, Seconds smoothTime, Seconds deltaTime) {
  // The exact solution of the spring, so that it behaves the same at every frame rate.
  const float stiffness = 2 / std::max(smoothTime, 1e-4F);
  const float decay = std::exp(-stiffness * deltaTime);
  const Vec2 offset = from - to;
  const Vec2 drift = (velocity + stiffness * offset) * deltaTime;
  // `drift` must be worked out from the old velocity first. The caller keeps the velocity between
  // calls.
  velocity = (velocity - stiffness * drift) * decay;
  return to + (offset + drift) * decay;
}

}  // namespace cinder
