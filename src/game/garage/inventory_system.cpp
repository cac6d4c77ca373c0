/*
 * Creates the grid and the belt, connects them with dragging, merging, the border and the item
 * tracker, and passes later requests on to these parts. Initialize comes first, then
 * GenerateInventoryCells, and only then LoadSaveData, since restored items need cells to lie on.
 * Items on the grid are restored one by one through the same placing call on the item, while the
 * belt rebuilds its own from a list of records. ResetState takes cells, border and items down
 * again.
 */
#include "game/garage/inventory_system.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/game_logger.h"
#include "game/garage/behaviour/active_item_system.h"
#include "game/garage/behaviour/upgrade_active_item_listener.h"
#include "game/garage/drag/item_merging_system.h"
#include "game/garage/grid/inventory_visual_manager.h"
#include "game/items/item_config_group.h"
#include "game/train/train_player.h"
#include "game/tutorial/tutorial_popup_controller.h"

namespace cinder {

void InventorySystem::Describe(Fields& fields) {
  fields.Required("inventoryGridSystemPrefab", inventoryGridSystemPrefab);
  fields.Required("itemBeltControllerPrefab", itemBeltControllerPrefab);
  fields.Required("dragAndDropController", dragAndDropController);
  fields.Required("inventoryVisualManager", inventoryVisualManager);
  fields.Required("cellVisualData", cellVisualData);
  fields.Required("itemConfigGroup", itemConfigGroup);
  fields.Required("itemTracker", itemTracker);
  fields.Required("activeItemSystem", activeItemSystem);
  fields.Required("_upgradeActiveItemListener", _upgradeActiveItemListener);
  fields("gridRows", gridRows);
  fields("gridColumns", gridColumns);
  fields("startBeltSlots", startBeltSlots);
}

void InventorySystem::Initialize(TrainPlayer& train) {
  // If the claim fails, this object stays without a grid, a belt or subscriptions.
  if (!ClaimInstance()) return;
  const TrainMovement& holders = train.MovementController();

  _inventoryGridSystem = Instantiate<InventoryGridSystem>(*inventoryGridSystemPrefab, &GetObject());
  _inventoryGridSystem->Initialize(gridRows, gridColumns, *cellVisualData, holders.InventoryCellsHolder(),
                                   holders.PlacedItemsHolder());
  _itemBeltController = Instantiate<ItemBeltController>(*itemBeltControllerPrefab, &GetObject());
  _itemBeltController->Initialize(startBeltSlots, *dragAndDropController, holders.BeltItemsHolder());

  // The belt and the grid are dereferenced here, so both must have been created by now.
  dragAndDropController->Initialize(*_itemBeltController, *_inventoryGridSystem, *inventoryVisualManager);
  ItemMergingSystem::InitializeRules(*itemConfigGroup, *dragAndDropController);
  inventoryVisualManager->Initialize(*_inventoryGridSystem);
  _upgradeActiveItemListener->Initialize(*activeItemSystem, *itemConfigGroup, *dragAndDropController);

  // The tracker learns of placing and removal through these two signals. An item placed before
  // this point would be neither switched on nor recorded.
  dragAndDropController->OnItemPlaced.Subscribe(itemTracker.get(), &InventoryItemTracker::OnItemAddedToInventory);
  dragAndDropController->OnItemRemoved.Subscribe(itemTracker.get(), &InventoryItemTracker::OnItemRemovedFromInventory);
  TutorialPopupController::WhatToKeepInSight.Subscribe(this, &InventorySystem::KeepInSight);
}

void InventorySystem::KeepInSight(std::vector<Rect>& inCanvas) const {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  // Applied from right to left: from the world to the screen, then from the screen back into the
  // canvas.
  const Affine worldToCanvas = Canvas::ToScreenMatrix().Inverse() * camera->WorldToScreenMatrix();
  const Vec2 pitch = _inventoryGridSystem->Pitch();
  const auto keep = [&](const Object& holder, Vec2 localCentre) {
    const Vec2 centre = worldToCanvas.Point(holder.ToWorld(localCentre));
    // The distance to a point one column over is the size of a cell in canvas units, whatever the
    // zoom or the turn of the holder.
    const float side = Distance(centre, worldToCanvas.Point(holder.ToWorld(localCentre + Vec2{pitch.x, 0})));
    inCanvas.push_back(Rect::Around(centre, Vec2{side}));
  };
  // The cells that can take an item, and the items on the belt that could go there.
  for (const auto& cell : _inventoryGridSystem->Cells()) {
    if (cell && !cell->IsLocked()) keep(cell->GetObject(), Vec2{0});
  }
  for (const auto& item : _itemBeltController->Items()) {
    // Each piece gets its own square, so the empty corner of an L-shaped item is not claimed as
    // well.
    for (const Vec2i offset : item->Shape()) keep(item->GetObject(), item->PieceCentre(offset));
  }
}

void InventorySystem::GenerateInventoryCells() {
  _inventoryGridSystem->GenerateCells();
  // After the cells, because the outline is worked out from their lock states.
  inventoryVisualManager->UpdateInventoryVisuals();
}

void InventorySystem::ResetState() {
  GameLogger::Log("InventorySystem: ResetState вызван.");
  BeltDataLoaded = false;
  inventoryVisualManager->ResetInventoryVisuals();
  _inventoryGridSystem->DeleteCells();
  _itemBeltController->ResetBelt();
  dragAndDropController->ResetState();
  // Switches off and destroys the items that were on the grid. It precedes the reset of the active
  // item system, to which it still hands each active item for removal.
  itemTracker->ResetTracker();
  activeItemSystem->ResetAllActiveItems();
}

void InventorySystem::PrepareItemsForRaid(std::span<ItemProgress* const> loadout) {
  ItemConfigGroup::Configs configs;
  for (const ItemProgress* kind : loadout) {
    // A kind without a config is left out, so the resulting list can be shorter than the loadout,
    // or even empty.
    if (const ItemConfig* config = itemConfigGroup->GetTypeData(kind->Type())) configs.push_back(config);
  }
  itemConfigGroup->SetCustomItemTypes(std::move(configs));
}

void InventorySystem::LoadSaveData(std::span<const InventoryItemSaveData> records) {
  // The order of the records matters. A used expander comes before the items lying on the cells it
  // unlocked; in another order those items would find their cells locked, fail to be placed and be
  // destroyed.
  for (const InventoryItemSaveData& record : records) Restore(record);
}

InventorySystem::Records InventorySystem::GetBeltSaveData() const {
  Records records = _itemBeltController->GetSaveData();
  // An item in the player's hand is saved along with the belt, so that a save in the middle of a
  // drag keeps it.
  if (const DragItem* held = dragAndDropController->DraggedItem()) records.push_back(held->GetSaveData());
  return records;
}

void InventorySystem::LoadBeltSaveData(Records records) {
  // While the train was still rolling in, the player may have moved an item from the grid to the belt.
  const Records alreadyThere = _itemBeltController->GetSaveData();
  // The belt is given one joined list, saved records first. Two saved records and one item already
  // there make three.
  records.insert(records.end(), alreadyThere.begin(), alreadyThere.end());
  _itemBeltController->GenerateItemsFromSaveData(records);
  BeltDataLoaded = false;
}

void InventorySystem::EnableActiveItems() { activeItemSystem->SetUpdateActive(true); }

void InventorySystem::DisableActiveItems() { activeItemSystem->SetUpdateActive(false); }

void InventorySystem::ResetActiveItems() { activeItemSystem->ResetAllActiveItems(); }

void InventorySystem::RequestCreateBulletPools() { activeItemSystem->RequestCreateBulletPools(); }

void InventorySystem::Restore(const InventoryItemSaveData& record) {
  const Template* prefab = itemConfigGroup->GetPrefab(record.itemType, record.mergeLevel);
  // Only this record is given up; LoadSaveData goes on with the next.
  if (prefab == nullptr) {
    GameLogger::LogWarning("InventorySystem: Не найден префаб для предмета {} с уровнем {}.", record.itemType,
                           record.mergeLevel);
    return;
  }
  DragItem& item = dragAndDropController->CreateItem(*prefab);
  // Set before placing, because the tracker takes the item's save data when it is told of the
  // placing.
  item.SetAdLocked(record.adLocked);
  // The record holds a position from the garage, and the train may stand elsewhere now. The
  // conversion must come before placing, since the grid finds the anchor cell from the item's
  // current position.
  item.GetObject().SetPosition(_inventoryGridSystem->FromGaragePosition(record.position));
  if (item.TryPlaceInInventory(true)) return;

  GameLogger::LogWarning(
      "InventorySystem: Не удалось разместить предмет {} в инвентаре по сохранённой позиции ({:.2f}, {:.2f}).",
      record.itemType, record.position.x, record.position.y);
  // Belonging to neither the grid nor the belt, it would hang there through this raid and every later one.
  item.GetObject().Destroy();
}

}  // namespace cinder
