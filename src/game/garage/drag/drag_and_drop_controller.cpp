/*
 * Carries an item from the touch that lifts it to the place where it ends up. Pointer down records
 * where the item is held, begin drag takes it off the grid or the belt, drag steps move it and
 * refresh the highlight, and pointer up drops it. A drop ends in a placement, a merge or a return
 * to the belt. These steps share the dragged item, which is set only once a drag begins, and the
 * grab offset. Initialize must come first, since it supplies the grid, the belt and the
 * highlighter.
 */
#include "game/garage/drag/drag_and_drop_controller.h"

#include "engine/time/time.h"
#include "game/core/camera/camera_controller.h"
#include "game/core/game_logger.h"
#include "game/core/layers.h"
#include "game/core/sound/sounds.h"
#include "game/garage/belt/item_belt_controller.h"
#include "game/garage/drag/item_merging_system.h"
#include "game/garage/grid/inventory_visual_manager.h"
#include "game/vitals/feedback/effect_pool_manager.h"

namespace cinder {

void DragAndDropController::Describe(Fields& fields) {
  fields.Required("cellVisualData", cellVisualData);
  fields("speedThreshold", speedThreshold);
  fields("highlightCooldown", highlightCooldown);
}

void DragAndDropController::Initialize(ItemBeltController& belt, InventoryGridSystem& grid,
                                       InventoryVisualManager& visualManager) {
  _itemBeltController = belt;
  _gridSystem = grid;
  _visualManager = visualManager;
  _cellHighlighter.emplace(grid, *cellVisualData);
}

void DragAndDropController::ResetState() {
  if (_dragged) _dragged->GetObject().Destroy();
  _dragged = nullptr;
  _lastHighlightTime = 0;
  _gridSystem->ResetHighlight();
  GameLogger::Log("DragAndDropController: Состояние сброшено.");
}

DragItem& DragAndDropController::CreateItem(const Template& prefab) {
  auto& item = Instantiate<DragItem>(prefab, &GetObject());
  item.InitItem(*this);
  return item;
}

void DragAndDropController::HandlePointerDown(DragItem& item, const PointerEvent& event) {
  _grabOffset = item.Position() - CameraController::ScreenToWorld(event.position);
  UiSound::Play(SoundEffectType::GaragePickup);
  if (item.IsExpander()) _cellHighlighter->HighlightAllLockedCells();
}

void DragAndDropController::HandleBeginDragForItem(DragItem& item) {
  _dragged = item;
  if (item.IsPlacedInInventory()) ForceFreeOccupiedCells(item);
  _itemBeltController->OnItemPickedUp(item);
  SortingLayers::SetSortingLayer(item.GetSortingGroup(), SortingLayerType::DraggedItem);

  item.GetObject().SetParent(&GetObject());  // off the train, which may still be rolling in
  ResetItemRotation(item);
}

// Upright and at full size, about the point that is held.
void DragAndDropController::ResetItemRotation(DragItem& item) {
  Object& object = item.GetObject();
  // The offset was measured on the item as it lay, so it is converted before the rotation and
  // scale are reset. An item held 0.2 from its position at scale 0.5 is held 0.4 from it at scale
  // 1, which is the same point of the item.
  _grabOffset = Rotated(_grabOffset, -object.Rotation()) / object.LocalScale();
  object.SetRotation(0);
  object.SetLocalScale(1);
}

void DragAndDropController::HandleDragGeneric(DragItem& item, const PointerEvent& event) {
  if (_dragged != &item) return;
  const Vec2 previous = item.Position();
  item.GetObject().SetPosition(CameraController::ScreenToWorld(event.position) + _grabOffset);

  // Only the highlight is held back; the item has already moved. At the default 35, a step of 0.02
  // seconds is fast once it covers more than 0.7 units.
  const bool isFast = Distance(previous, item.Position()) > speedThreshold * Time::Delta();
  if (!isFast) {
    if (Time::Now() - _lastHighlightTime < highlightCooldown) return;
    _lastHighlightTime = Time::Now();
  }
  if (item.IsExpander()) {
    _cellHighlighter->HighlightExpander(item);
  } else {
    _cellHighlighter->HighlightItem(item);
  }
}

// An item that was never dragged was tapped, which opens its popup. A cancelled tap opens nothing,
// but a cancelled drag still drops the item where it is.
void DragAndDropController::HandlePointerUpForItem(DragItem& item, const PointerEvent& event) {
  _gridSystem->ResetHighlight();
  if (_dragged == &item) {
    Drop(item);
  } else if (!event.cancelled) {
    item.OpenPopup();
  }
}

bool DragAndDropController::TryPlaceItemInInventory(DragItem& item) {
  auto placement = _gridSystem->CanPlaceItem(item);
  if (!placement) return false;
  // After a merge the item is gone, so it must not be placed. The result is still true, because
  // false would make Drop send it to the belt.
  if (!HandleObstacles(item, *placement)) PerformPlacement(item, std::move(placement->cells));
  return true;
}

bool DragAndDropController::TryPlaceExpanderInInventory(DragItem& expander, bool loadState) {
  if (!InventoryCellHelper::CanUnlockCellsForArea(expander, *_gridSystem)) return false;
  const Cell anchor = _gridSystem->AnchorCell(expander);
  for (const Vec2i offset : expander.Shape()) _gridSystem->CellAt(anchor + offset)->SetLocked(false);
  _visualManager->UpdateInventoryVisuals();

  // Its record is made from its position, and one on the line between two cells could be restored to either.
  expander.GetObject().SetPosition(_gridSystem->CentredPosition(expander, anchor));
  if (!loadState && EffectPoolManager::Instance) EffectPoolManager::Play("ImpactShineSecond", expander.Position());
  OnItemPlaced.Raise(expander);
  expander.GetObject().Destroy();
  if (!loadState) UiSound::Play(SoundEffectType::ExpansionSlotPlace);
  return true;
}

DragItem& DragAndDropController::ReplaceItemInInventory(DragItem& old, const Template& prefab) {
  // Copied, because the old item is destroyed before its cells are handed on.
  std::vector<Cell> cells = old.OccupiedCells();
  DestroyItemFromInventory(old);

  DragItem& item = CreateItem(prefab);
  PerformPlacement(item, std::move(cells));
  return item;
}

void DragAndDropController::ForceRemoveItemFromInventory(DragItem& item, bool skipMerge) {
  ForceFreeOccupiedCells(item);
  _itemBeltController->OnItemReturned(item, skipMerge);
}

void DragAndDropController::DestroyItemFromBelt(DragItem& item) {
  _itemBeltController->RemoveItemFromBelt(item);
  item.GetObject().Destroy();
}

void DragAndDropController::PlaceMergedItemOnBelt(DragItem& item, Vec2 position) {
  // The position comes first, because the belt seats an item by where it was dropped. Merging is
  // skipped, so two level 1 items that become a level 2 stop there, even if a level 2 twin lies at
  // that place.
  item.GetObject().SetPosition(position);
  _itemBeltController->OnItemReturned(item, true);
}

void DragAndDropController::Drop(DragItem& item) {
  _dragged = nullptr;
  SortingLayers::SetSortingLayer(item.GetSortingGroup(), SortingLayerType::DefaultInventory);
  UiSound::Play(SoundEffectType::InventoryPlace);
  if (!item.TryPlaceInInventory(false)) _itemBeltController->OnItemReturned(item, false);
}

bool DragAndDropController::HandleObstacles(DragItem& item, const InventoryGridSystem::Placement& placement) {
  for (const Ref<DragItem>& occupant : placement.obstacles) {
    if (HandleSingleObstacle(*occupant, item, placement.cells)) return true;
  }
  return false;
}

bool DragAndDropController::HandleSingleObstacle(DragItem& occupant, DragItem& item,
                                                 std::span<const Cell> futureCells) {
  // The order of the cells does not matter, but their number does. A two-cell item dropped one
  // cell off its twin shares a single cell with it, so the twin goes back to the belt and no merge
  // is tried.
  const bool coversExactly = std::ranges::is_permutation(occupant.OccupiedCells(), futureCells);
  if (coversExactly && ItemMergingSystem::TryMerge(item, occupant, MergeContext::Inventory) != nullptr) return true;
  ForceRemoveItemFromInventory(occupant, true);
  return false;
}

void DragAndDropController::PerformPlacement(DragItem& item, std::vector<Cell> cells) {
  // This frees the cells the item held until now. Run after the new placement, it could free a new
  // cell that was also an old one.
  ForceFreeOccupiedCells(item);
  _gridSystem->PerformPlacement(item, cells);
  MarkItemAsPlaced(item, std::move(cells));
}

void DragAndDropController::MarkItemAsPlaced(DragItem& item, std::vector<Cell> cells) {
  item.SetOccupiedCells(std::move(cells));
  OnItemPlaced.Raise(item);
}

void DragAndDropController::DestroyItemFromInventory(DragItem& item) {
  OnItemRemoved.Raise(item);
  item.GetObject().Destroy();
}

void DragAndDropController::ForceFreeOccupiedCells(DragItem& item) {
  for (const Cell place : item.OccupiedCells()) {
    InventoryCellSystem& cell = *_gridSystem->CellAt(place);
    // A cell that another item holds by now is left to that item.
    if (cell.GetOccupant() == &item) cell.FreeCell();
  }
  // Emptied before the signal, so that listeners no longer find the item placed.
  item.SetOccupiedCells({});
  OnItemRemoved.Raise(item);
}

}  // namespace cinder
