#pragma once

#include <ostream>
#include <vector>

#include "game/garage/inventory_system.h"
#include "support/play_test.h"

namespace cinder {

/// An item on the grid: its kind, its merge level and the cell of its first piece.
struct PlacedItem {
  PlacedItem(ItemType type, Cell anchor, int level = 1) : type(type), anchor(anchor), level(level) {}
  bool operator==(const PlacedItem&) const = default;

  ItemType type;
  Cell anchor;
  int level;
};
inline PlacedItem ItemAt(ItemType type, int level, Cell anchor) { return {type, anchor, level}; }

/// An item on the belt.
struct OfferedItem {
  OfferedItem(ItemType type, int level = 1, bool adLocked = false) : type(type), level(level), adLocked(adLocked) {}
  bool operator==(const OfferedItem&) const = default;

  ItemType type;
  int level;
  bool adLocked;
};

std::ostream& operator<<(std::ostream& out, const Cell& cell);
std::ostream& operator<<(std::ostream& out, const PlacedItem& item);
std::ostream& operator<<(std::ostream& out, const OfferedItem& item);

/// The whole game, past its tutorial, in the garage of a new raid.
class GarageTest : public PlayTest {
 protected:
  struct Garage {
    std::vector<PlacedItem> grid;  // in the order of placing: an expander before the items on its cells
    std::vector<OfferedItem> belt;
  };

  void StartInGarage(const Garage& garage = {});
  /// Replaces what is on the belt, and waits until it lies still.
  void FillBelt(const std::vector<OfferedItem>& items);

  static InventorySystem& Inventory() { return *InventorySystem::Instance; }
  static std::vector<PlacedItem> GridItems();
  static std::vector<OfferedItem> BeltItems();
  static std::vector<Cell> UnlockedCells();

  /// A point on the screen over the belt, left of anything that lies on it.
  static constexpr Vec2 LeftEndOfBelt{40, 936};

  /// Where on the screen the first piece of a belt item is, and the centre of a cell.
  Vec2 BeltItem(int index) const;
  Vec2 At(Cell cell) const;
  /// These wait afterwards until the belt lies still.
  void Drag(Vec2 from, Vec2 to);
  void Drag(Vec2 from, Cell to) { Drag(from, At(to)); }
  void Drag(Cell from, Cell to) { Drag(At(from), At(to)); }
};

}  // namespace cinder
