#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/maths.h"

namespace cinder {

/// A box, a circle or a line of edges, in world space, and the geometry that can be asked of one.
class Outline {
 public:
  enum class Kind { Box, Circle, Line };

  struct Crossing {
    float distance = 0;
    Vec2 normal{0};  // facing the ray
  };

  void SetBox(const Affine& transform, Vec2 size);
  void SetCircle(Vec2 centre, float radius);
  void SetLine(const Affine& transform, std::span<const Vec2> points);

  Kind GetKind() const { return _kind; }
  /// A box's corners, a circle's centre or a line's points.
  std::span<const Vec2> Points() const;
  float Radius() const { return _radius; }
  const Rect& Bounds() const { return _bounds; }

  /// With this outline moved by `shift`.
  bool Overlaps(const Outline& other, Vec2 shift = Vec2{0}) const;
  Vec2 ClosestPoint(Vec2 point) const;
  /// Where a ray with a unit direction first crosses the outline.
  std::optional<Crossing> RayCast(Vec2 origin, Vec2 direction, float length) const;

 private:
  /// A box or a circle is one convex piece; a line has one for each edge.
  size_t PieceCount() const;
  std::span<const Vec2> Piece(size_t index) const;

  Kind _kind = Kind::Line;
  std::array<Vec2, 4> _corners{};
  std::vector<Vec2> _line;
  float _radius = 0;
  Rect _bounds;
};

/// Unlike `Rect::Overlaps`, true also for rectangles that only touch or have no area, as a level edge's has not.
inline bool Touch(const Rect& a, const Rect& b) {
  return a.min.x <= b.min.x + b.size.x && b.min.x <= a.min.x + a.size.x && a.min.y <= b.min.y + b.size.y &&
         b.min.y <= a.min.y + a.size.y;
}

}  // namespace cinder
