/*
 * Works out where shapes can lie on a grid that is held as the bits of one 64-bit number. SpotsFor
 * lists the places for a single shape, and Packer searches those lists for a choice without
 * overlaps. Pack compares cell counts first, which spares the search when there is plainly too
 * little room.
 */
#include "bot/packing.h"

#include <bit>
#include <numeric>

namespace cinder {

namespace {

// Wider than any grid, so that a step sideways never wraps into the next row.
constexpr int Side = 8;

/// A depth-first search, large shapes first, that gives up on a layout too tight to find quickly.
class Packer {
 public:
  Packer(std::span<const Look::Item> items, CellSet room) : _order(items.size()), _chosen(items.size()) {
    for (const Look::Item& item : items) {
      std::vector<Spot>& spots = _spots.emplace_back(SpotsFor(item.shape, room));
      // The spot where the item lies now is tried first, so that a layout which leaves it alone is
      // found before others.
      std::stable_partition(spots.begin(), spots.end(),
                            [lying = CellsOf(item)](const Spot& spot) { return spot.cells == lying; });
    }
    std::iota(_order.begin(), _order.end(), 0);
    std::ranges::stable_sort(_order, std::greater(),
                             [&](size_t i) { return std::pair(items[i].shape.size(), !items[i].cells.empty()); });
  }

  std::optional<std::vector<Spot>> Solve() { return Fill(0, 0) ? std::optional(_chosen) : std::nullopt; }

 private:
  bool Fill(size_t depth, CellSet taken) {
    if (depth == _order.size()) return true;
    const size_t item = _order[depth];
    for (const Spot& spot : _spots[item]) {
      if ((spot.cells & taken) != 0) continue;
      // One budget for the whole search. Once it is spent, the outer calls give up at their next
      // try as well, so false can also mean that the search ran out.
      if (--_triesLeft < 0) return false;
      _chosen[item] = spot;
      if (Fill(depth + 1, taken | spot.cells)) return true;
    }
    return false;
  }

  std::vector<std::vector<Spot>> _spots;
  std::vector<size_t> _order;
  std::vector<Spot> _chosen;
  int _triesLeft = 50'000;
};

}  // namespace

CellSet CellAt(int row, int col) {
  return row >= 0 && row < Side && col >= 0 && col < Side ? CellSet{1} << (row * Side + col) : 0;
}

CellSet CellsOf(const Look::Item& item) {
  CellSet cells = 0;
  for (const auto& [row, col] : item.cells) cells |= CellAt(row, col);
  return cells;
}

CellSet Beside(CellSet cells) { return (cells << 1 | cells >> 1 | cells << Side | cells >> Side) & ~cells; }

std::vector<Spot> SpotsFor(const Shape& shape, CellSet room) {
  std::vector<Spot> spots;
  for (int index = 0; index < Side * Side; ++index) {
    Spot spot{.first = CellSet{1} << index};
    for (const auto& [col, row] : shape)
      spot.cells |= CellAt(index / Side + row - shape[0][1], index % Side + col - shape[0][0]);
    // A piece past the edge adds no bit. Two cells side by side, started in column 7, give one bit
    // out of two, and the spot is dropped.
    if (std::popcount(spot.cells & room) == std::ssize(shape)) spots.push_back(spot);
  }
  return spots;
}

std::optional<std::vector<Spot>> Pack(std::span<const Look::Item> items, CellSet room) {
  int needed = 0;
  for (const Look::Item& item : items) needed += static_cast<int>(item.shape.size());
  return needed <= std::popcount(room) ? Packer(items, room).Solve() : std::nullopt;
}

}  // namespace cinder
