#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/object.h"
#include "game/garage/grid/inventory_cell_system.h"

namespace cinder {

class ActiveItemBase;
class Template;

/// The cells of the grid as they are now.
struct GridInfo {
  std::span<const Ref<InventoryCellSystem>> Cells;  // row by row from the bottom
  int RowCount = 0;
  int ColCount = 0;

  /// Null outside the grid.
  InventoryCellSystem* CellAt(Cell place) const;
  /// These two are false outside the grid.
  bool IsUnlocked(Cell place) const;
  bool IsLocked(Cell place) const;
};

/// The cells that the train carries: where they are, which are unlocked, and what lies on them.
class InventoryGridSystem : public Component {
 public:
  /// Where a dragged item would land.
  struct Placement {
    std::vector<Cell> cells;
    std::vector<Ref<DragItem>> obstacles;  // the items in its way, each once
  };

  void Describe(Fields& fields) override;
  /// With the train standing in the garage.
  void Initialize(int rows, int columns, const CellVisualData& visualData, Object& parentForCells,
                  Object& placedItemsHolder);
  /// At the start of a raid, with the first block unlocked.
  void GenerateCells();
  void DeleteCells();

  int Rows() const { return _rows; }
  int Columns() const { return _columns; }
  /// Row by row from the bottom; empty between raids.
  const std::vector<Ref<InventoryCellSystem>>& Cells() const { return _cells; }
  /// Without rows or columns between raids.
  GridInfo GetGridInfo() const;
  /// Null outside the grid.
  InventoryCellSystem* CellAt(Cell place) const { return GetGridInfo().CellAt(place); }
  /// These two are false outside the grid.
  bool IsUnlocked(Cell place) const { return GetGridInfo().IsUnlocked(place); }
  bool IsLocked(Cell place) const { return GetGridInfo().IsLocked(place); }
  void ResetHighlight();

  // Geometry.

  Object& ParentForCells() const { return *_parentForCells; }
  Object& PlacedItemsHolder() const { return *_placedItemsHolder; }
  /// From one cell to the next.
  Vec2 Pitch() const { return {cellOffsetX, cellOffsetY}; }
  /// In the space of the cells' parent, for a column in x and a row in y. Whole numbers are the centres of cells.
  Vec2 LocalPoint(Vec2 columnAndRow) const;
  /// The nearest cell; nothing outside the grid.
  std::optional<Cell> TryGetCellFromWorldPos(Vec2 worldPosition) const;
  /// Where in the world the item's anchor is: the centre of its piece at offset (0, 0).
  Vec2 CalculateBasePosition(const DragItem& item) const;
  /// The cell under that, which may lie outside the grid.
  Cell AnchorCell(const DragItem& item) const;
  /// Where an item stands in the world with its anchor on that cell.
  Vec2 CentredPosition(const DragItem& item, Cell anchor) const;
  /// Between where a point on the train is now and where it is with the train in the garage, which is what is saved.
  Vec2 ToGaragePosition(Vec2 worldPosition) const;
  Vec2 FromGaragePosition(Vec2 garagePosition) const;

  // Items.

  /// Nothing if a piece of the item is off the unlocked cells.
  std::optional<Placement> CanPlaceItem(const DragItem& item) const;
  /// Gives the cells to the item, and centres it on them as a part of the train.
  void PerformPlacement(DragItem& item, std::span<const Cell> cells);
  std::vector<ActiveItemBase*> GetAdjacentActiveItems(const DragItem& item) const;

 private:
  Vec2 Middle() const { return Vec2(_columns - 1, _rows - 1) / 2.F; }
  Cell NearestCell(Vec2 worldPosition) const;

  int unlockedRows = 3;  // at the start of a raid, from the bottom
  int unlockedColumns = 3;
  int columnOffset = 1;  // the first unlocked column
  const Template* cellPrefab = nullptr;
  float cellOffsetX = 1;
  float cellOffsetY = 1;

  int _rows = 0;
  int _columns = 0;
  const CellVisualData* _cellVisualData = nullptr;
  Ref<Object> _parentForCells;
  Ref<Object> _placedItemsHolder;
  Affine _inGarage;  // the cells' parent, while the train stands there
  std::vector<Ref<InventoryCellSystem>> _cells;
};

/// Where an expander may be used.
namespace InventoryCellHelper {

/// Every cell of the shape is a locked cell of the grid, and at least one of them touches an unlocked cell.
bool CanUnlockCells(Cell anchor, std::span<const Vec2i> offsets, const GridInfo& grid);
bool CanUnlockCellsForArea(const DragItem& expander, const InventoryGridSystem& grid);
bool IsAdjacentToUnlockedCell(Cell place, const GridInfo& grid);

}  // namespace InventoryCellHelper

}  // namespace cinder
