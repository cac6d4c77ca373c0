/*
 * Colours cells through the grid, which supplies the anchor cell of the held item and the lock
 * state of each cell under its shape. An item starts from a freshly reset grid. An expander needs
 * no reset: painting every locked cell again wipes out its previous hover tint.
 */
#include "game/garage/grid/cell_highlighter.h"

#include "game/garage/drag/drag_item.h"

namespace cinder {

void CellHighlighter::HighlightItem(const DragItem& item) const {
  _grid->ResetHighlight();
  const Cell anchor = _grid->AnchorCell(item);
  const auto isUnlocked = [&](Vec2i offset) { return _grid->IsUnlocked(anchor + offset); };
  const Color color =
      std::ranges::all_of(item.Shape(), isUnlocked) ? _visuals->accessibleColor : _visuals->partialColor;
  for (const Vec2i offset : item.Shape()) {
    // Pieces over locked cells or off the grid are skipped, which also means that CellAt cannot
    // return null here.
    if (isUnlocked(offset)) _grid->CellAt(anchor + offset)->Highlight(color);
  }
}

void CellHighlighter::HighlightExpander(const DragItem& expander) const {
  HighlightAllLockedCells();
  // Has to come second, since it paints over the default colour just given to the same cells.
  HighlightIntersectingLockedCells(expander);
}

void CellHighlighter::HighlightIntersectingLockedCells(const DragItem& expander) const {
  const Cell anchor = _grid->AnchorCell(expander);
  const bool valid = InventoryCellHelper::CanUnlockCellsForArea(expander, *_grid);
  const Color color = valid ? _visuals->lockedValidPlacementColor : _visuals->lockedHoveredColor;
  for (const Vec2i offset : expander.Shape()) {
    if (_grid->IsLocked(anchor + offset)) _grid->CellAt(anchor + offset)->Highlight(color);
  }
}

void CellHighlighter::HighlightAllLockedCells() const {
  for (const auto& cell : _grid->Cells()) {
    if (cell->IsLocked()) cell->Highlight(_visuals->lockedDefaultColor);
  }
}

}  // namespace cinder
