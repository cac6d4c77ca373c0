/*
 * Turns a row of points into a band of quads, for fixed lines and for trails. DrawAlong measures
 * the whole length first, then gives each piece its share of the sprite, width and colour by
 * distance travelled. A trail records its object's position after each frame, in two parallel
 * vectors of points and ages that must change together.
 */
#include "engine/render/drawables/line_renderer.h"

#include "engine/content/fields.h"

namespace cinder {
namespace {

constexpr float LongestMitre = 2;  // in half widths
constexpr size_t UsualTrailPoints = 32;

/// From a point of the line to the band's left edge, for a band 2 wide.
Vec2 SideAt(std::span<const Vec2> points, size_t index, bool closed) {
  const size_t count = points.size();
  const Vec2 here = points[index % count];
  const Vec2 in = closed || index > 0 ? Normalized(here - points[(index + count - 1) % count]) : Vec2{0};
  const Vec2 out = closed || index + 1 < count ? Normalized(points[(index + 1) % count] - here) : Vec2{0};
  const Vec2 along = Normalized(in + out);
  // Dividing by the cosine keeps the band's width through a bend: at a right angle it is about
  // 0.71, so the side grows to 1.41 half widths. The floor of 1 / 2 stops sharp bends from growing
  // spikes. At an open end the missing direction is zero, and the side is simply perpendicular.
  const float cosine = std::max({glm::dot(along, in), glm::dot(along, out), 1 / LongestMitre});
  return Vec2{-along.y, along.x} / cosine;
}

}  // namespace

void Ribbon::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("sprite", sprite);
  fields("startWidth", startWidth);
  fields("endWidth", endWidth);
  fields("startColor", startColor);
  fields("endColor", endColor);
}

void Ribbon::DrawAlong(Painter& painter, std::span<const Vec2> points, bool closed) const {
  if (points.size() < 2) return;
  const size_t pieces = closed ? points.size() : points.size() - 1;
  const auto pointAt = [&](size_t index) { return points[index % points.size()]; };
  float length = 0;
  for (size_t i = 0; i < pieces; ++i) length += Distance(pointAt(i), pointAt(i + 1));
  // Points that all coincide have no length to divide by.
  if (length <= 0) return;

  const auto sideAt = [&](size_t index, float t) {
    return SideAt(points, index, closed) * (Lerp(startWidth, endWidth, t) / 2);
  };
  const auto colorAt = [&](float t) { return GetColor() * Lerp(startColor, endColor, t); };
  float start = 0;
  for (size_t i = 0; i < pieces; ++i) {
    const Vec2 from = pointAt(i);
    const Vec2 to = pointAt(i + 1);
    // Progress goes by distance, not by point count: with pieces 1 and 3 long, the middle point
    // lies at 0.25.
    const float end = start + Distance(from, to) / length;
    const Vec2 fromSide = sideAt(i, start);
    // Neighbouring pieces work out the same side at their shared point, so they join without a
    // gap.
    const Vec2 toSide = sideAt(i + 1, end);
    painter.DrawBand(sprite, Rect::Between({start, 0}, {end, 1}),
                     {from - fromSide, to - toSide, to + toSide, from + fromSide}, {colorAt(start), GetMaterial()},
                     colorAt(end));
    start = end;
  }
}

void LineRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  fields("points", points);
  fields("worldSpace", worldSpace);
  fields("loop", loop);
}

void LineRenderer::Draw(Painter& painter) const {
  // World points must not be moved by the object's matrix, which the painter holds by default.
  if (worldSpace) painter.SetTransform({});
  DrawAlong(painter, points, loop);
}

void TrailRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  fields("time", time);
  fields("minDistance", minDistance);
}

void TrailRenderer::OnCreate() {
  _points.reserve(UsualTrailPoints);
  _ages.reserve(UsualTrailPoints);
}

void TrailRenderer::OnAfterFrame(Seconds deltaTime) {
  for (Seconds& age : _ages) age += deltaTime;
  // Ages grow towards the back, so expired points can be taken from there until one is young
  // enough.
  while (!_ages.empty() && _ages.back() > time) {
    _points.pop_back();
    _ages.pop_back();
  }
  // The head keeps to the object, and is left behind as a point once it is far enough from the one before.
  if (_points.size() < 2 || Distance(_points[0], _points[1]) >= minDistance) {
    _points.emplace(_points.begin());
    _ages.emplace(_ages.begin());
  }
  // The front point is rewritten every frame and its age reset, so it cannot expire while the
  // object rests. With a minDistance of 0.15, it trails 0.1 from its neighbour without adding a
  // point, and at 0.15 a new head is inserted.
  _points.front() = Position();
  _ages.front() = 0;
}

void TrailRenderer::Draw(Painter& painter) const {
  painter.SetTransform({});
  DrawAlong(painter, _points, false);
}

void TrailRenderer::Clear() {
  _points.clear();
  _ages.clear();
}

}  // namespace cinder
