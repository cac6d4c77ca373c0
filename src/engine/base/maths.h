#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace cinder {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Seconds = float;
using Degrees = float;  // counter-clockwise from the x axis

inline constexpr float Pi = 3.14159265358979F;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

/// Red, green, blue and straight alpha, each 0 to 1. In content: "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static const Color White, Black, Red, Green, Clear;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// An axis-aligned rectangle, y up. In content: [x, y, width, height].
struct Rect {
  Vec2 min{0};
  Vec2 size{0};

  static Rect Between(Vec2 low, Vec2 high) { return {low, high - low}; }
  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.F, size}; }

  Vec2 Max() const { return min + size; }
  Vec2 Centre() const { return min + size / 2.F; }
  bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
  }
  Rect Intersection(const Rect& other) const { return Between(glm::max(min, other.min), glm::min(Max(), other.Max())); }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  bool operator==(const Rect&) const = default;
};

/// A 2D transform: where the two axes point, and where the origin lies.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
  /// A transform scaled to nothing has no inverse; the result then sends everything to the origin.
  Affine Inverse() const;
  /// The smallest axis-aligned rectangle around a transformed one.
  Rect Bounds(const Rect& rect) const;
  bool operator==(const Affine&) const = default;
};

inline float Clamp01(float value) { return std::clamp(value, 0.F, 1.F); }

/// Unclamped, so that eases may overshoot; exact at both ends.
inline float Lerp(float from, float to, float t) { return from * (1 - t) + to * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from * (1 - t) + to * t; }
inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
/// Where `value` lies between the two, clamped to 0..1.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The nearest integer, halves going to the even one; stops at the 32-bit limits.
int RoundToInt(float value);

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
/// The unit vector, or zero for a vector no longer than 0.00001.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5F ? v / length : Vec2{0};
}

inline Degrees AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * RadiansToDegrees; }
inline Vec2 DirectionOf(Degrees angle) {
  return {std::cos(angle * DegreesToRadians), std::sin(angle * DegreesToRadians)};
}
inline Vec2 Rotated(Vec2 v, Degrees angle) {
  const Vec2 turn = DirectionOf(angle);
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}
/// The shorter way from one angle to the other, -180 to 180.
inline Degrees DeltaAngle(Degrees from, Degrees to) { return std::remainder(to - from, 360.F); }
/// Turns the shorter way; `t` is clamped to 0..1.
inline Degrees LerpAngle(Degrees from, Degrees to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

/// A step of at most `maxStep` that never overshoots.
inline float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

/// Follows `to` like a critically damped spring. `velocity` is the spring's memory between calls.
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, Seconds smoothTime, Seconds deltaTime);

}  // namespace cinder
