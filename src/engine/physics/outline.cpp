#include "engine/physics/outline.h"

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

constexpr float Contact = 1e-4F;  // a gap smaller than this is none

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The points of a convex piece: a circle's centre, the ends of an edge or the corners of a box.
using Convex = std::span<const Vec2>;

/// The part of `side` that lies under `offset`; both count from the side's start.
Vec2 AlongSide(Vec2 side, Vec2 offset) {
  const float lengthSquared = glm::dot(side, side);
  return lengthSquared > 0 ? side * Clamp01(glm::dot(offset, side) / lengthSquared) : Vec2{0};
}

/// The point itself, if it lies inside. Exact unless a box has been sheared.
Vec2 ClosestOn(Convex piece, Vec2 point) {
  Vec2 closest = piece[0];
  if (piece.size() > 1) closest += AlongSide(piece[1] - piece[0], point - piece[0]);
  if (piece.size() > 2) closest += AlongSide(piece[3] - piece[0], point - piece[0]);
  return closest;
}

/// The lowest and the highest that the piece reaches along `axis`.
Vec2 Shadow(Convex piece, Vec2 axis) {
  Vec2 shadow{glm::dot(piece[0], axis)};
  for (const Vec2 point : piece.subspan(1)) {
    shadow = {std::min(shadow[0], glm::dot(point, axis)), std::max(shadow[1], glm::dot(point, axis))};
  }
  return shadow;
}

/// Whether a gap runs along one of the sides of `piece`, moved by `shift`. A box has only two ways for a side to run.
bool HasSideApartFrom(Convex piece, Vec2 shift, Convex other) {
  for (size_t i = 0; i < piece.size() / 2; ++i) {
    const Vec2 side = piece[i + 1] - piece[i];
    const Vec2 axis{-side.y, side.x};
    const Vec2 mine = Shadow(piece, axis) + glm::dot(shift, axis);
    const Vec2 theirs = Shadow(other, axis);
    if (std::max(mine[0] - theirs[1], theirs[0] - mine[1]) > Contact * (std::abs(axis.x) + std::abs(axis.y)))
      return true;
  }
  return false;
}

/// With `a` moved by `shift`. Only circles have a radius, and `radii` is the sum of both.
bool PiecesOverlap(Convex a, Vec2 shift, Convex b, float radii) {
  if (a.size() == 1) return Distance(ClosestOn(b, a[0] + shift), a[0] + shift) < radii + Contact;
  if (b.size() == 1) return PiecesOverlap(b, -shift, a, radii);
  return !HasSideApartFrom(a, shift, b) && !HasSideApartFrom(b, -shift, a);
}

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
    for (size_t theirs = 0; theirs < other.PieceCount(); ++theirs) {
      if (PiecesOverlap(Piece(mine), shift, other.Piece(theirs), _radius + other._radius)) return true;
    }
  }
  return false;
}

Vec2 Outline::ClosestPoint(Vec2 point) const {
  Vec2 closest = point;
  float shortest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < PieceCount(); ++i) {
    const Vec2 core = ClosestOn(Piece(i), point);
    const float gap = Distance(core, point) - _radius;
    if (gap < Contact) return point;
    if (gap < shortest) closest = core + Normalized(point - core) * _radius;
    shortest = std::min(shortest, gap);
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
