#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "game/garage/drag/drag_item.h"
#include "game/garage/grid/cell_highlighter.h"

namespace cinder {

class InventoryVisualManager;
class ItemBeltController;

/// Follows the finger that holds an item, and moves items between the belt and the grid.
class DragAndDropController : public Component {
 public:
  /// An item took cells, or an expander unlocked some.
  Signal<DragItem&> OnItemPlaced;
  /// An item left the grid. Also raised just before every placement, whether the item was on the grid or not.
  Signal<DragItem&> OnItemRemoved;
  /// An advert has unlocked an item, which is the player's from then on.
  Signal<DragItem&> OnItemUnlocked;

  void Describe(Fields& fields) override;
  void Initialize(ItemBeltController& belt, InventoryGridSystem& grid, InventoryVisualManager& visualManager);
  /// At the end of a raid.
  void ResetState();

  /// A new item that answers to this controller, and is neither on the belt nor on the grid yet.
  DragItem& CreateItem(const Template& prefab);
  const InventoryGridSystem& Grid() const { return *_gridSystem; }
  /// What the finger has lifted, if anything.
  DragItem* DraggedItem() const { return _dragged; }

  // A touch, as the item under it reports it.

  void HandlePointerDown(DragItem& item, const PointerEvent& event);
  void HandleBeginDragForItem(DragItem& item);
  void HandleDragGeneric(DragItem& item, const PointerEvent& event);
  void HandlePointerUpForItem(DragItem& item, const PointerEvent& event);

  // The grid.

  /// Whatever it covers goes back to the belt, unless it exactly covers its twin: then the two merge.
  bool TryPlaceItemInInventory(DragItem& item);
  bool TryPlaceExpanderInInventory(DragItem& expander, bool loadState);
  /// Destroys `old` and puts a new item from the template on its cells.
  DragItem& ReplaceItemInInventory(DragItem& old, const Template& prefab);
  void ForceRemoveItemFromInventory(DragItem& item, bool skipMerge);

  // The belt.

  void DestroyItemFromBelt(DragItem& item);
  void PlaceMergedItemOnBelt(DragItem& item, Vec2 position);

 private:
  void ResetItemRotation(DragItem& item);
  void Drop(DragItem& item);
  /// These two are true if the drop ended in a merge.
  bool HandleObstacles(DragItem& item, const InventoryGridSystem::Placement& placement);
  bool HandleSingleObstacle(DragItem& occupant, DragItem& item, std::span<const Cell> futureCells);
  void PerformPlacement(DragItem& item, std::vector<Cell> cells);
  void MarkItemAsPlaced(DragItem& item, std::vector<Cell> cells);
  /// Its cells are not freed: they are for the item that replaces it.
  void DestroyItemFromInventory(DragItem& item);
  void ForceFreeOccupiedCells(DragItem& item);

  const CellVisualData* cellVisualData = nullptr;
  float speedThreshold = 35;           // world units a second; a faster drag is highlighted at every step,
  Seconds highlightCooldown = 0.066F;  // a slower one only this often

  Ref<ItemBeltController> _itemBeltController;
  Ref<InventoryGridSystem> _gridSystem;
  Ref<InventoryVisualManager> _visualManager;
  std::optional<CellHighlighter> _cellHighlighter;
  double _lastHighlightTime = 0;
  Ref<DragItem> _dragged;
  Vec2 _grabOffset{0};  // from the finger to the item
};

}  // namespace cinder
