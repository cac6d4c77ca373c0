#include "engine/physics/outline.h"

#include <box2d/b2_distance.h>

#include <limits>

namespace cinder {
namespace {

Rect BoundsOf(std::span<const Vec2> points, float radius) {
  if (points.empty()) return {};
  Vec2 low = points[0];
  Vec2 high = points[0];
  for (const Vec2 point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::Between(low - radius, high + radius);
}

/// A convex piece as Box2D wants it.
class Convex {
 public:
  Convex(std::span<const Vec2> points, float radius, Vec2 shift = Vec2{0}) : _count(points.size()), _radius(radius) {
    for (size_t i = 0; i < _count; ++i) _points[i].Set(points[i].x + shift.x, points[i].y + shift.y);
  }

  b2DistanceOutput GapTo(const Convex& other) const {
    b2DistanceInput input;
    input.proxyA.Set(_points.data(), static_cast<int32>(_count), _radius);
    input.proxyB.Set(other._points.data(), static_cast<int32>(other._count), other._radius);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return output;
  }

 private:
  std::array<b2Vec2, 4> _points;
  size_t _count;
  float _radius;
};

constexpr float Contact = 1e-4F;  // a gap smaller than this is none

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::optional<Outline::Crossing> CrossEdge(Vec2 origin, Vec2 direction, Vec2 from, Vec2 to) {
  const Vec2 edge = to - from;
  const float slant = Cross(direction, edge);
  if (std::abs(slant) < 1e-9F) return std::nullopt;
  // A hair beyond each end, so that no ray slips between two edges.
  const float along = Cross(from - origin, direction) / slant;
  const float distance = Cross(from - origin, edge) / slant;
  if (along < -1e-5F || along > 1 + 1e-5F || distance < 0) return std::nullopt;
  return Outline::Crossing{distance, Normalized(slant > 0 ? Vec2{-edge.y, edge.x} : Vec2{edge.y, -edge.x})};
}

std::optional<Outline::Crossing> CrossCircle(Vec2 origin, Vec2 direction, Vec2 centre, float radius) {
  const float miss = Cross(direction, centre - origin);
  if (std::abs(miss) > radius) return std::nullopt;
  const float distance = glm::dot(centre - origin, direction) - std::sqrt(radius * radius - miss * miss);
  if (distance < 0) return std::nullopt;
  return Outline::Crossing{distance, Normalized(origin + direction * distance - centre)};
}

}  // namespace

void Outline::SetBox(const Affine& transform, Vec2 size) {
  const Vec2 half = size / 2.F;
  _kind = Kind::Box;
  _corners = {transform.Point(-half), transform.Point({half.x, -half.y}), transform.Point(half),
              transform.Point({-half.x, half.y})};
  _radius = 0;
  _bounds = BoundsOf(_corners, 0);
}

void Outline::SetCircle(Vec2 centre, float radius) {
  _kind = Kind::Circle;
  _corners[0] = centre;
  _radius = radius;
  _bounds = BoundsOf(Points(), radius);
}

void Outline::SetLine(const Affine& transform, std::span<const Vec2> points) {
  _kind = Kind::Line;
  _line.clear();
  for (const Vec2 point : points) _line.push_back(transform.Point(point));
  _radius = 0;
  _bounds = BoundsOf(_line, 0);
}

std::span<const Vec2> Outline::Points() const {
  if (_kind == Kind::Line) return _line;
  return {_corners.data(), _kind == Kind::Box ? _corners.size() : 1};
}

size_t Outline::PieceCount() const { return _kind == Kind::Line ? std::max<size_t>(_line.size(), 1) - 1 : 1; }

std::span<const Vec2> Outline::Piece(size_t index) const {
  return _kind == Kind::Line ? Points().subspan(index, 2) : Points();
}

bool Outline::Overlaps(const Outline& other, Vec2 shift) const {
  if (PieceCount() < other.PieceCount()) return other.Overlaps(*this, -shift);
  const Rect reach{other._bounds.min - shift, other._bounds.size};
  if (!Touch(_bounds, reach)) return false;
  for (size_t mine = 0; mine < PieceCount(); ++mine) {
    if (_kind == Kind::Line && !Touch(BoundsOf(Piece(mine), 0), reach)) continue;
    const Convex piece(Piece(mine), _radius, shift);
    for (size_t theirs = 0; theirs < other.PieceCount(); ++theirs) {
      if (piece.GapTo({other.Piece(theirs), other._radius}).distance < Contact) return true;
    }
  }
  return false;
}

Vec2 Outline::ClosestPoint(Vec2 point) const {
  Vec2 closest = point;
  float shortest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < PieceCount(); ++i) {
    const b2DistanceOutput gap = Convex(Piece(i), _radius).GapTo({{&point, 1}, 0});
    if (gap.distance < Contact) return point;
    if (gap.distance < shortest) closest = {gap.pointA.x, gap.pointA.y};
    shortest = std::min(shortest, gap.distance);
  }
  return closest;
}

std::optional<Outline::Crossing> Outline::RayCast(Vec2 origin, Vec2 direction, float length) const {
  std::optional<Crossing> first;
  const auto consider = [&](const std::optional<Crossing>& crossing) {
    if (crossing && crossing->distance <= (first ? first->distance : length)) first = crossing;
  };
  const std::span<const Vec2> points = Points();
  if (_kind == Kind::Circle) consider(CrossCircle(origin, direction, points[0], _radius));
  if (_kind == Kind::Box) consider(CrossEdge(origin, direction, points.back(), points.front()));
  for (size_t i = 1; i < points.size(); ++i) consider(CrossEdge(origin, direction, points[i - 1], points[i]));
  return first;
}

}  // namespace cinder
