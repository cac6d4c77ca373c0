/*
 * Checks LargestRing, which picks the largest closed ring out of the border edges of a cell area.
 * Small pictures are turned into edges, and the ring's corner count and enclosed area are compared
 * with known numbers. Random pictures are then compared with an exhaustive search over the same
 * edges.
 */
#include "game/garage/grid/outline.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/random.h"

namespace cinder {
namespace {

/// Rows of a picture in which '#' is an unlocked cell.
using Area = std::vector<std::string>;

// Gives one edge for each side of an unlocked cell that has no unlocked neighbour, so a side
// shared by two cells yields none. With y running down the picture, the edges go clockwise round
// each cell.
std::vector<Edge> EdgesOf(const Area& area) {
  const auto has = [&](int x, int y) {
    return y >= 0 && y < std::ssize(area) && x >= 0 && x < std::ssize(area[y]) && area[y][x] == '#';
  };
  std::vector<Edge> edges;
  for (int y = 0; y < std::ssize(area); ++y) {
    for (int x = 0; x < std::ssize(area[y]); ++x) {
      if (!has(x, y)) continue;
      if (!has(x, y - 1)) edges.push_back({{x, y}, {x + 1, y}});
      if (!has(x + 1, y)) edges.push_back({{x + 1, y}, {x + 1, y + 1}});
      if (!has(x, y + 1)) edges.push_back({{x + 1, y + 1}, {x, y + 1}});
      if (!has(x - 1, y)) edges.push_back({{x, y + 1}, {x, y}});
    }
  }
  return edges;
}

// Uses the shoelace formula, whose sum is twice the signed area: the unit square sums to 2 and
// gives 1. The absolute value makes the direction irrelevant, and an empty ring gives 0.
int AreaOf(const std::vector<Vec2i>& ring) {
  int doubled = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Vec2i next = ring[(i + 1) % ring.size()];
    doubled += ring[i].x * next.y - next.x * ring[i].y;
  }
  return std::abs(doubled) / 2;
}

/// The largest area of any ring that begins with `path`, found by trying every way on.
int LargestByTrial(const std::vector<Edge>& edges, std::vector<Vec2i>& path) {
  int largest = 0;
  for (const Edge& edge : edges) {
    if (edge.A != path.back() && edge.B != path.back()) continue;
    const Vec2i next = edge.A == path.back() ? edge.B : edge.A;
    // Closing the ring is tested before the check for visited points, since the start is itself in
    // the path. Stepping straight back along the first edge also counts as closing, but has area
    // 0.
    if (next == path.front()) largest = std::max(largest, AreaOf(path));
    if (std::ranges::count(path, next) > 0) continue;
    path.push_back(next);
    largest = std::max(largest, LargestByTrial(edges, path));
    path.pop_back();
  }
  return largest;
}

TEST(GridOutline, GoesRoundHolesAndLeavesOutWhatOnlyTouchesAtACorner) {
  struct Case {
    Area area;
    size_t corners;
    int cells;
  };
  // Corners are all grid points on the ring, not just the turns, so a full 3 by 3 block has 12.
  // Enclosed holes count as cells: the fourth picture has seven filled cells and one hole, which
  // makes 8.
  const Case cases[] = {
      {{"..."}, 0, 0},
      {{"###", "###", "###", ".#."}, 14, 10},
      {{"###", "#.#", "###"}, 12, 9},
      {{"###", "#.#", "##."}, 12, 8},
      {{"#...", ".###", ".###", ".###"}, 12, 9},
  };
  for (const Case& each : cases) {
    const auto ring = LargestRing(EdgesOf(each.area));
    EXPECT_EQ(ring.size(), each.corners) << testing::PrintToString(each.area);
    EXPECT_EQ(AreaOf(ring), each.cells) << testing::PrintToString(each.area);
  }
}

TEST(GridOutline, IsAsLargeAsAnyRingThatASearchOfThemAllFinds) {
  Random dice(3);
  for (int trial = 0; trial < 200; ++trial) {
    Area area(5, "....");
    for (std::string& row : area) std::ranges::generate(row, [&] { return dice.Chance(0.62F) ? '#' : '.'; });
    const auto edges = EdgesOf(area);
    int largest = 0;
    for (const Edge& edge : edges) {
      std::vector<Vec2i> path{edge.A};
      largest = std::max(largest, LargestByTrial(edges, path));
    }
    // Only areas are compared, because different rings can tie for the largest.
    ASSERT_EQ(AreaOf(LargestRing(edges)), largest) << testing::PrintToString(area);
  }
}

}  // namespace
}  // namespace cinder
