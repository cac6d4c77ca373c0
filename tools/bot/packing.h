#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "playtest/look.h"

namespace cinder {

/// A set of grid cells, a bit for each, row by row from the bottom.
using CellSet = uint64_t;
/// Column and row offsets, as `Look::Item` gives them.
using Shape = std::vector<std::array<int, 2>>;

CellSet CellAt(int row, int col);
CellSet CellsOf(const Look::Item& item);
/// The cells that share a side with any of these.
CellSet Beside(CellSet cells);

/// One way for a shape to lie on the grid.
struct Spot {
  CellSet cells = 0;
  CellSet first = 0;  // under the shape's first piece, which is the one that the finger holds
};

/// Every way for the shape to lie wholly within `room`, from the bottom left.
std::vector<Spot> SpotsFor(const Shape& shape, CellSet room);

/// A spot for each item, none overlapping, leaving items where they lie if it can. Nothing if it finds no such layout.
std::optional<std::vector<Spot>> Pack(std::span<const Look::Item> items, CellSet room);

}  // namespace cinder
