#pragma once

#include <vector>

#include "game/garage/drag/drag_item.h"

namespace cinder {

class ActiveItemSystem;

/// Knows what is on the grid, switches those items on and off, and keeps the records from which the grid is restored.
class InventoryItemTracker : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnItemAddedToInventory(DragItem& item);
  void OnItemRemovedFromInventory(DragItem& item);
  /// Destroys the items too.
  void ResetTracker();

  /// Of items and of used expanders, in the order of placing, so that cells are unlocked before they are filled.
  const std::vector<InventoryItemSaveData>& GetSavedItemsData() const { return _savedItemsData; }
  /// Expanders are never among them.
  const std::vector<Ref<DragItem>>& Items() const { return _itemsInInventory; }
  int GetItemsInInventory() const { return static_cast<int>(_itemsInInventory.size()); }
  /// The first of that kind, or null.
  DragItem* GetItem(ItemType type) const;

 private:
  void SwitchOn(DragItem& item);
  void SwitchOff(DragItem& item);

  Ref<ActiveItemSystem> activeItemSystem;

  std::vector<Ref<DragItem>> _itemsInInventory;
  std::vector<InventoryItemSaveData> _savedItemsData;
};

}  // namespace cinder
