#pragma once

#include <compare>

#include "engine/base/maths.h"

namespace cinder {

/// A place on the train's grid. Row 0 is at the bottom, column 0 on the left.
struct Cell {
  int row = 0;
  int col = 0;

  /// `offset` counts columns in x and rows in y, as an item's shape does.
  Cell operator+(Vec2i offset) const { return {row + offset.y, col + offset.x}; }
  auto operator<=>(const Cell&) const = default;  // NOLINT(modernize-use-nullptr): it misreads <=>
};

/// The steps to a cell's neighbours: left, down, right, up.
inline constexpr Vec2i NeighbourSteps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

}  // namespace cinder
