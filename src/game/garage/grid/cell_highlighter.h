#pragma once

#include "game/garage/grid/inventory_grid_system.h"

namespace cinder {

/// Tints the cells under whatever the player is holding, to show what dropping it there would do.
class CellHighlighter {
 public:
  CellHighlighter(InventoryGridSystem& grid, const CellVisualData& visuals) : _grid(grid), _visuals(&visuals) {}

  void HighlightItem(const DragItem& item) const;
  void HighlightExpander(const DragItem& expander) const;
  void HighlightAllLockedCells() const;

 private:
  void HighlightIntersectingLockedCells(const DragItem& expander) const;

  Ref<InventoryGridSystem> _grid;
  const CellVisualData* _visuals;
};

}  // namespace cinder
