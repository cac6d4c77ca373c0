#pragma once

#include <span>
#include <vector>

#include "engine/base/maths.h"

namespace cinder {

/// One outer side of an unlocked cell, from corner to corner with the cell on its left.
/// Corner (x, y) is the bottom left one of the cell in column x and row y.
struct Edge {
  Vec2i A{0};
  Vec2i B{0};
};

/// The corners of the ring of edges that encloses the largest area without touching itself. Empty without edges.
std::vector<Vec2i> LargestRing(std::span<const Edge> edges);

}  // namespace cinder
