/*
 * Keeps the lock state and the occupant of one cell and paints its sprite to match. A change to
 * either goes through ResetHighlight, which also drops any tint left by dragging. InitCell must
 * come before such a change, because the colours and sprites are read through a pointer that is
 * null until then.
 */
#include "game/garage/grid/inventory_cell_system.h"

#include "engine/render/drawables/sprite_renderer.h"
#include "game/garage/drag/drag_item.h"

namespace cinder {

void CellVisualData::Describe(Fields& fields) {
  fields("lockedSprite", lockedSprite);
  fields("unlockedSprite", unlockedSprite);
  fields("transparentColor", transparentColor);
  fields("defaultColor", defaultColor);
  fields("accessibleColor", accessibleColor);
  fields("partialColor", partialColor);
  fields("lockedDefaultColor", lockedDefaultColor);
  fields("lockedHoveredColor", lockedHoveredColor);
  fields("lockedValidPlacementColor", lockedValidPlacementColor);
}

void InventoryCellSystem::Describe(Fields& fields) { fields.Required("spriteRenderer", spriteRenderer); }

void InventoryCellSystem::InitCell(Cell place, const CellVisualData& visualData) {
  _place = place;
  _visualData = &visualData;
  // Last, because it repaints the cell from the visual data stored just above.
  SetLocked(true);
}

void InventoryCellSystem::SetLocked(bool locked) {
  _isLocked = locked;
  ResetHighlight();
}

void InventoryCellSystem::SetOccupant(DragItem* occupant) {
  _occupant = occupant;
  ResetHighlight();
}

void InventoryCellSystem::Highlight(Color color) {
  spriteRenderer->SetColor(color);
  // Most of the grid is locked and invisible for most of a raid; drawing it would cost a screenful of pixels.
  spriteRenderer->SetEnabled(color.a > 0);
}

void InventoryCellSystem::ResetHighlight() {
  spriteRenderer->SetSprite(_isLocked ? _visualData->lockedSprite : _visualData->unlockedSprite);
  // The default transparentColor has an alpha of 0, so Highlight switches the renderer of a locked
  // cell off.
  Highlight(_isLocked ? _visualData->transparentColor : _visualData->defaultColor);
}

}  // namespace cinder
