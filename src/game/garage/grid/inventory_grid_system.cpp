/*
 * Builds the cells as one row-by-row list and translates between world positions and places in it.
 * A held item is reduced to a single anchor cell, and the offsets of its shape are added to that,
 * both for placing items and for unlocking with expanders. Initialize must run before
 * GenerateCells, and until there are cells every lookup answers as if outside the grid.
 * CanPlaceItem only inspects the cells; PerformPlacement is what fills them.
 */
#include "game/garage/grid/inventory_grid_system.h"

#include "game/core/game_logger.h"
#include "game/garage/drag/drag_item.h"

namespace cinder {

void InventoryGridSystem::Describe(Fields& fields) {
  fields("unlockedRows", unlockedRows);
  fields("unlockedColumns", unlockedColumns);
  fields("columnOffset", columnOffset);
  fields.Required("cellPrefab", cellPrefab);
  fields("cellOffsetX", cellOffsetX);
  fields("cellOffsetY", cellOffsetY);
}

void InventoryGridSystem::Initialize(int rows, int columns, const CellVisualData& visualData, Object& parentForCells,
                                     Object& placedItemsHolder) {
  _rows = rows;
  _columns = columns;
  _cellVisualData = &visualData;
  _parentForCells = parentForCells;
  _placedItemsHolder = placedItemsHolder;
  // A copy of the matrix at this moment. The garage conversions compare it with wherever the
  // parent has moved since, so calling this with the train elsewhere would shift every converted
  // position.
  _inGarage = parentForCells.WorldMatrix();
}

void InventoryGridSystem::GenerateCells() {
  // Appending to old cells would break the rule that a cell's index follows from its row and
  // column.
  if (!_cells.empty()) DeleteCells();
  for (int row = 0; row < _rows; ++row) {
    for (int col = 0; col < _columns; ++col) {
      auto& cell = Instantiate<InventoryCellSystem>(*cellPrefab, _parentForCells);
      cell.GetObject().SetLocalPosition(LocalPoint(Vec2(col, row)));
      cell.InitCell({row, col}, *_cellVisualData);
      // With the defaults of 3 rows, 3 columns and an offset of 1, rows 0 to 2 of columns 1 to 3
      // start unlocked.
      cell.SetLocked(row >= unlockedRows || col < columnOffset || col >= columnOffset + unlockedColumns);
      _cells.emplace_back(cell);
    }
  }
}

void InventoryGridSystem::DeleteCells() {
  for (const auto& cell : _cells) cell->GetObject().Destroy();
  _cells.clear();
  GameLogger::Log("InventoryGridSystem: Все ячейки удалены через массив cells.");
}

InventoryCellSystem* GridInfo::CellAt(Cell place) const {
  const bool inside = place.row >= 0 && place.row < RowCount && place.col >= 0 && place.col < ColCount;
  // In a grid of 5 columns, row 2 and column 3 give index 13. The column needs its own check: row
  // 2 and column -1 would give 9, the last cell of row 1.
  return inside ? Cells[(place.row * ColCount) + place.col].get() : nullptr;
}

bool GridInfo::IsUnlocked(Cell place) const {
  const InventoryCellSystem* cell = CellAt(place);
  return cell != nullptr && !cell->IsLocked();
}

bool GridInfo::IsLocked(Cell place) const {
  const InventoryCellSystem* cell = CellAt(place);
  return cell != nullptr && cell->IsLocked();
}

GridInfo InventoryGridSystem::GetGridInfo() const {
  // The row and column counts outlive DeleteCells. Returned with an empty span, they would let
  // CellAt index past its end.
  if (_cells.empty()) return {};
  return {.Cells = _cells, .RowCount = _rows, .ColCount = _columns};
}

void InventoryGridSystem::ResetHighlight() {
  for (const auto& cell : _cells) cell->ResetHighlight();
}

// Centres the grid on the parent's origin. With 5 columns and 4 rows Middle is (2, 1.5), so at a
// pitch of 1 the bottom left cell lies at (-2, -1.5).
Vec2 InventoryGridSystem::LocalPoint(Vec2 columnAndRow) const { return (columnAndRow - Middle()) * Pitch(); }

std::optional<Cell> InventoryGridSystem::TryGetCellFromWorldPos(Vec2 worldPosition) const {
  const Cell place = NearestCell(worldPosition);
  return CellAt(place) != nullptr ? std::optional(place) : std::nullopt;
}

Vec2 InventoryGridSystem::CalculateBasePosition(const DragItem& item) const {
  const Vec2 centre = item.GetItem().Data().GetBoundingBox().Centre();
  // An item's position is the middle of its bounding box, so the way back to offset (0, 0) is the
  // box's centre times the pitch. For a centre of (0.5, 0) and a pitch of 1, the anchor is 0.5 to
  // the left in the parent's space.
  return _parentForCells->ToWorld(_parentForCells->ToLocal(item.Position()) - centre * Pitch());
}

// The other pieces are counted from this one. Rounded each for itself, two of them could meet in one cell.
Cell InventoryGridSystem::AnchorCell(const DragItem& item) const { return NearestCell(CalculateBasePosition(item)); }

// The inverse of CalculateBasePosition; the two must change together, or a placed item would be
// read back as lying on another cell.
Vec2 InventoryGridSystem::CentredPosition(const DragItem& item, Cell anchor) const {
  const Vec2 centre = item.GetItem().Data().GetBoundingBox().Centre();
  return _parentForCells->ToWorld(LocalPoint(Vec2(anchor.col, anchor.row) + centre));
}

Vec2 InventoryGridSystem::ToGaragePosition(Vec2 worldPosition) const {
  return _inGarage.Point(_parentForCells->ToLocal(worldPosition));
}

Vec2 InventoryGridSystem::FromGaragePosition(Vec2 garagePosition) const {
  return _parentForCells->ToWorld(_inGarage.Inverse().Point(garagePosition));
}

std::optional<InventoryGridSystem::Placement> InventoryGridSystem::CanPlaceItem(const DragItem& item) const {
  Placement placement;
  const Cell anchor = AnchorCell(item);
  for (const Vec2i offset : item.Shape()) {
    const Cell place = anchor + offset;
    if (!IsUnlocked(place)) return std::nullopt;
    placement.cells.push_back(place);

    DragItem* occupant = CellAt(place)->GetOccupant();
    const bool isListed = std::ranges::count(placement.obstacles, occupant, &Ref<DragItem>::get) > 0;
    // The item's own cells do not count as obstacles, so it can be shifted by one cell onto part
    // of its old place.
    if (occupant != nullptr && occupant != &item && !isListed) placement.obstacles.emplace_back(occupant);
  }
  return placement;
}

// The cells must lie on the grid, as CellAt is not checked here, and any previous occupant is
// simply overwritten. The cells of a Placement from CanPlaceItem meet the first condition; its
// obstacles are left to the caller.
void InventoryGridSystem::PerformPlacement(DragItem& item, std::span<const Cell> cells) {
  Cell lowest{_rows, _columns};
  for (const Cell place : cells) {
    CellAt(place)->SetOccupant(&item);
    lowest = {std::min(lowest.row, place.row), std::min(lowest.col, place.col)};
  }
  Object& object = item.GetObject();
  object.SetParent(_placedItemsHolder, Keep::Local);
  // The lowest row and column match the minimum corner of the bounding box, whatever the order of
  // the cells. With a box that starts at x = -1 and a lowest column of 2, the anchor is in column
  // 3.
  object.SetPosition(CentredPosition(item, lowest + -item.GetItem().Data().GetBoundingBox().min));
}

std::vector<ActiveItemBase*> InventoryGridSystem::GetAdjacentActiveItems(const DragItem& item) const {
  std::vector<ActiveItemBase*> neighbours;
  for (const Cell place : item.OccupiedCells()) {
    for (const Vec2i step : NeighbourSteps) {
      const InventoryCellSystem* cell = CellAt(place + step);
      const DragItem* occupant = cell != nullptr ? cell->GetOccupant() : nullptr;
      ActiveItemBase* part = occupant != nullptr && occupant != &item ? occupant->ActiveItem() : nullptr;
      // A neighbour that touches the item along several cells is still listed once.
      if (part != nullptr && std::ranges::count(neighbours, part) == 0) neighbours.push_back(part);
    }
  }
  return neighbours;
}

Cell InventoryGridSystem::NearestCell(Vec2 worldPosition) const {
  // A damaged record may put an item anywhere, or nowhere; its cell must still be a number that can be added to.
  constexpr float FarOutside = 1000;
  // The comparison is also false for NaN, so NaN, infinity and -5000 all become 1000.
  const auto nearest = [](float index) { return RoundToInt(std::abs(index) < FarOutside ? index : FarOutside); };
  const Vec2 index = _parentForCells->ToLocal(worldPosition) / Pitch() + Middle();
  return {nearest(index.y), nearest(index.x)};
}

namespace InventoryCellHelper {

// An empty shape is refused: all_of holds for it, but any_of finds nothing.
bool CanUnlockCells(Cell anchor, std::span<const Vec2i> offsets, const GridInfo& grid) {
  return std::ranges::all_of(offsets, [&](Vec2i offset) { return grid.IsLocked(anchor + offset); }) &&
         std::ranges::any_of(offsets, [&](Vec2i offset) { return IsAdjacentToUnlockedCell(anchor + offset, grid); });
}

bool CanUnlockCellsForArea(const DragItem& expander, const InventoryGridSystem& grid) {
  const auto anchor = grid.TryGetCellFromWorldPos(grid.CalculateBasePosition(expander));
  return anchor && CanUnlockCells(*anchor, expander.Shape(), grid.GetGridInfo());
}

// Touching at a corner does not count, since the steps go only along rows and columns.
bool IsAdjacentToUnlockedCell(Cell place, const GridInfo& grid) {
  return std::ranges::any_of(NeighbourSteps, [&](Vec2i step) { return grid.IsUnlocked(place + step); });
}

}  // namespace InventoryCellHelper

}  // namespace cinder
