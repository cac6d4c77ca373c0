#pragma once

#include <span>
#include <vector>

#include "engine/scene/single_instance.h"
#include "game/garage/belt/item_belt_controller.h"
#include "game/garage/drag/drag_and_drop_controller.h"
#include "game/garage/inventory_item_tracker.h"

namespace cinder {

class TrainPlayer;
class UpgradeActiveItemListener;

/// The garage as the rest of the game sees it: the grid, the belt and the items on them.
class InventorySystem : public Component, public SingleInstance<InventorySystem> {
 public:
  using Records = std::vector<InventoryItemSaveData>;

  /// A saved belt is waiting to be restored when the garage is next entered.
  bool BeltDataLoaded = false;

  void Describe(Fields& fields) override;
  /// With the train standing in the garage.
  void Initialize(TrainPlayer& train);

  /// At the start of a raid, and at its end.
  void GenerateInventoryCells();
  void ResetState();

  /// Limits the belt's offers to these kinds and the expanders.
  void PrepareItemsForRaid(std::span<ItemProgress* const> loadout);
  void PopulateBeltWithItems() { _itemBeltController->GenerateItemsForBelt(); }
  void RegenerateBeltItems() { _itemBeltController->RegenerateItems(); }
  void RegenerateBeltItemsAtLevel(int level) { _itemBeltController->RefreshEquipLevelItems(level); }
  void InjectRandomDoubleSlot() { _itemBeltController->InjectRandomDoubleSlot(); }
  void ClearBeltItems() { _itemBeltController->ClearBeltItems(); }

  /// Saving and restoring work wherever the train is. A record that makes no sense is warned of and skipped.
  Records GetSaveData() const { return itemTracker->GetSavedItemsData(); }
  void LoadSaveData(std::span<const InventoryItemSaveData> records);
  /// With the item in the player's hand, if there is one.
  Records GetBeltSaveData() const;
  void LoadBeltSaveData(Records records);

  void EnableActiveItems();
  void DisableActiveItems();
  void ResetActiveItems();
  void RequestCreateBulletPools();

  InventoryGridSystem& GridSystem() const { return *_inventoryGridSystem; }
  InventoryItemTracker& ItemTracker() const { return *itemTracker; }
  DragAndDropController& DragAndDrop() const { return *dragAndDropController; }
  ItemBeltController& BeltController() const { return *_itemBeltController; }

 private:
  void Restore(const InventoryItemSaveData& record);
  /// What a lesson's message must not cover: the open cells and what lies on the belt.
  void KeepInSight(std::vector<Rect>& inCanvas) const;

  const Template* inventoryGridSystemPrefab = nullptr;
  const Template* itemBeltControllerPrefab = nullptr;
  Ref<DragAndDropController> dragAndDropController;
  Ref<InventoryVisualManager> inventoryVisualManager;
  const CellVisualData* cellVisualData = nullptr;
  ItemConfigGroup* itemConfigGroup = nullptr;
  Ref<InventoryItemTracker> itemTracker;
  Ref<ActiveItemSystem> activeItemSystem;
  Ref<UpgradeActiveItemListener> _upgradeActiveItemListener;
  int gridRows = 7;
  int gridColumns = 5;
  int startBeltSlots = 3;

  Ref<InventoryGridSystem> _inventoryGridSystem;
  Ref<ItemBeltController> _itemBeltController;
};

}  // namespace cinder
