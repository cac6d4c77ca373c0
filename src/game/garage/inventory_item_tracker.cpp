/*
 * Keeps two lists as items come and go: the live items, and the save records, which cover used
 * expanders as well. Adding an item switches its effect on and removing it switches the effect
 * off. Active parts are handed to the active item system, while passive ones are told directly.
 */
#include "game/garage/inventory_item_tracker.h"

#include "game/core/game_logger.h"
#include "game/garage/behaviour/active_item_system.h"
#include "game/garage/behaviour/passive_items.h"

namespace cinder {

void InventoryItemTracker::Describe(Fields& fields) { fields.Required("activeItemSystem", activeItemSystem); }

void InventoryItemTracker::OnItemAddedToInventory(DragItem& item) {
  if (!item.IsExpander() && std::ranges::count(_itemsInInventory, &item, &Ref<DragItem>::get) == 0) {
    _itemsInInventory.emplace_back(item);
    GameLogger::Log("[InventoryItemTracker] Предмет {} добавлен в активный инвентарь.", item.GetObject().Name());
    SwitchOn(item);
  }
  _savedItemsData.push_back(item.GetSaveData());
}

void InventoryItemTracker::OnItemRemovedFromInventory(DragItem& item) {
  if (std::erase(_itemsInInventory, &item) > 0) {
    GameLogger::Log("[InventoryItemTracker] Предмет {} удалён из активного инвентаря.", item.GetObject().Name());
  }
  // Records are copies without a pointer to their item, so the unique ID is what ties them
  // together.
  std::erase_if(_savedItemsData, [&item](const auto& record) { return record.uniqueID == item.UniqueID(); });
  SwitchOff(item);
}

void InventoryItemTracker::ResetTracker() {
  // The member is emptied before the loop, so a call that comes back to the tracker meanwhile
  // finds no items and cannot disturb the iteration.
  for (const Ref<DragItem>& item : std::exchange(_itemsInInventory, {})) {
    // Before the item is destroyed, as its active or passive part is still needed here.
    SwitchOff(*item);
    item->GetObject().Destroy();
  }
  _savedItemsData.clear();
  GameLogger::Log("[InventoryItemTracker] Трекер сброшен, все данные удалены.");
}

DragItem* InventoryItemTracker::GetItem(ItemType type) const { return FirstOfType(_itemsInInventory, type); }

void InventoryItemTracker::SwitchOn(DragItem& item) {
  if (ActiveItemBase* active = item.ActiveItem()) {
    activeItemSystem->AddActiveItem(*active);
  } else if (PassiveItemBase* passive = item.PassiveItem()) {
    passive->OnAdded();
    GameLogger::Log("[InventoryItemTracker] Пассивный предмет {} активирован.", item.GetObject().Name());
  }
}

void InventoryItemTracker::SwitchOff(DragItem& item) {
  // Tests in the same order as SwitchOn, so that an item is switched off by the same route that
  // switched it on.
  if (ActiveItemBase* active = item.ActiveItem()) {
    activeItemSystem->RemoveActiveItem(*active);
  } else if (PassiveItemBase* passive = item.PassiveItem()) {
    passive->OnRemoved();
    GameLogger::Log("[InventoryItemTracker] Пассивный предмет {} деактивирован.", item.GetObject().Name());
  }
}

}  // namespace cinder
