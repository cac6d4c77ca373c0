/*
 * Checks the geometry of collision outlines, boxes, circles and lines of points, without a scene
 * or physics world. Small helpers build each outline in world coordinates, and a table of pairs is
 * tested for overlap in both directions. Offsets and closest points are checked separately.
 */
#include "engine/physics/outline.h"

#include <gtest/gtest.h>

namespace cinder {
namespace {

// The two directions are the box's own axes, a quarter turn apart, so the angle in degrees turns
// it about its centre.
Outline Box(Vec2 centre, Vec2 size, Degrees angle = 0) {
  Outline box;
  box.SetBox({DirectionOf(angle), DirectionOf(angle + 90), centre}, size);
  return box;
}

Outline Circle(Vec2 centre, float radius) {
  Outline circle;
  circle.SetCircle(centre, radius);
  return circle;
}

Outline Line(const std::vector<Vec2>& points) {
  Outline line;
  line.SetLine({}, points);
  return line;
}

// In every case the bounds overlap, so only the true shapes can tell.
TEST(Outline, OverlapsGoByTheTrueShapesEitherWayRound) {
  const Outline square = Box({0, 0}, {2, 2});
  const Outline slope = Line({{-4, -4}, {0, 0}, {4, 4}});
  // The corner cases show how near the limits lie: from (1.3, 1.3) to the corner (1, 1) is 0.42,
  // within the radius of 0.5, while from (1.4, 1.4) it is 0.57.
  const struct {
    const char* what;
    Outline a, b;
    bool overlap;
  } cases[] = {
      {"circle inside a box", Circle({0.2F, 0}, 0.1F), square, true},
      {"point inside a mirrored box", Circle({0.5F, 0.5F}, 0), Box({0, 0}, {-2, 2}), true},
      {"circle on a corner", Circle({1.3F, 1.3F}, 0.5F), square, true},
      {"circle off a corner", Circle({1.4F, 1.4F}, 0.5F), square, false},
      {"circles that meet", Circle({0, 0}, 1), Circle({1.4F, 1.4F}, 1), true},
      {"circles that miss", Circle({0, 0}, 1), Circle({1.5F, 1.5F}, 1), false},
      {"boxes side by side", Box({2, 0}, {2, 2}), square, true},
      {"beam across a box", Box({0, 0}, {9, 0.1F}, 30), square, true},
      {"beam past a corner", Box({1.2F, 1.2F}, {9, 0.1F}, -45), square, false},
      {"box across a line", Box({2, 1.5F}, {1, 1}), slope, true},
      {"box beside a line", Box({2, 0.5F}, {1, 1}), slope, false},
      {"line inside a box", Line({{-0.5F, 0}, {0.5F, 0.2F}}), square, true},
      {"circle on a line", Circle({2, 1.4F}, 0.5F), slope, true},
      {"circle beside a line", Circle({2, 1.2F}, 0.5F), slope, false},
  };
  for (const auto& one : cases) {
    EXPECT_EQ(one.a.Overlaps(one.b), one.overlap) << one.what;
    EXPECT_EQ(one.b.Overlaps(one.a), one.overlap) << one.what;
  }
  // The offset moves the outline the call is made on: the circle goes from x = 5 to 0.5, inside
  // the square.
  EXPECT_TRUE(Circle({5, 0}, 0.1F).Overlaps(square, {-4.5F, 0}));
  EXPECT_TRUE(Box({2, 0.5F}, {1, 1}).Overlaps(slope, {0, 1}));
}

TEST(Outline, TheClosestPointIsOnTheRimUnlessItIsInside) {
  EXPECT_LT(Distance(Circle({1, 0}, 2).ClosestPoint({1, 5}), {1, 2}), 1e-4F);
  EXPECT_LT(Distance(Box({0, 0}, {2, 2}).ClosestPoint({3, 0.5F}), {1, 0.5F}), 1e-4F);
  EXPECT_LT(Distance(Line({{0, 0}, {2, 0}, {2, 4}}).ClosestPoint({3, 3}), {2, 3}), 1e-4F);
  // A point inside is returned unchanged, hence the exact comparison.
  EXPECT_EQ(Box({0, 0}, {2, 2}).ClosestPoint({0.5F, 0.5F}), Vec2(0.5F));
}

}  // namespace
}  // namespace cinder
