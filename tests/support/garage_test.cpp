/*
 * Brings the whole game into a garage with chosen items, and reads the grid and the belt back as
 * plain values that tests can compare and print. `StartInGarage` prepares the save, boots,
 * switches to the raid and then loads the items through the game's own save records. The drag
 * helpers turn cells and belt items into screen points, taken from the look at that moment.
 */
#include "support/garage_test.h"

#include "app/boot/game_controller.h"
#include "game/core/states/game_state_machine.h"
#include "game/items/item_config_group.h"

namespace cinder {
namespace {

constexpr Seconds BeltSettles = 0.55F;

InventoryItemSaveData RecordOf(const PlacedItem& placed, const InventoryGridSystem& grid) {
  const Template* prefab =
      Content::Load<ItemConfigGroup>("items/registry/configs").GetPrefab(placed.type, placed.level);
  // A save record holds a position and not a cell, so the anchor is converted by way of the item's
  // shape. The shape is read from the template, without making an item.
  const Vec2 position = grid.CentredPosition(*prefab->Peek<DragItem>(), placed.anchor);
  return {.itemType = placed.type, .mergeLevel = placed.level, .position = grid.ToGaragePosition(position)};
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Cell& cell) {
  return out << fmt::format("(row {}, column {})", cell.row, cell.col);
}

std::ostream& operator<<(std::ostream& out, const PlacedItem& item) {
  return out << fmt::format("{} {} at ", item.type, item.level) << item.anchor;
}

std::ostream& operator<<(std::ostream& out, const OfferedItem& item) {
  return out << fmt::format("{} {}{}", item.type, item.level, item.adLocked ? " locked" : "");
}

void GarageTest::StartInGarage(const Garage& garage) {
  // No game runs while the save is edited, so none can write over the changes before `Start` reads
  // them.
  Kill();
  SkipTutorial();
  SwitchOffInterstitials();
  PutInSave("RaidSaveData", "null");
  Start();
  GameController::Instance->StateMachine().SwitchState(GameStateId::RaidState);
  // The inventory is touched only once the garage can be used. If that takes over five seconds,
  // the test fails and the grid and belt stay unfilled.
  ASSERT_TRUE(Await([](const Look& look) { return look.CanUse("RaidUIHandler.attackButton"); }, 5));

  InventorySystem::Records records;
  for (const PlacedItem& placed : garage.grid) records.push_back(RecordOf(placed, Inventory().GridSystem()));
  Inventory().LoadSaveData(records);
  FillBelt(garage.belt);
}

void GarageTest::FillBelt(const std::vector<OfferedItem>& items) {
  InventorySystem::Records records;
  for (const OfferedItem& item : items) {
    // No position is given: the order of the list is all that a belt record adds to the item
    // itself.
    records.push_back({.itemType = item.type, .mergeLevel = item.level, .adLocked = item.adLocked});
  }
  Inventory().BeltController().GenerateItemsFromSaveData(records);
  player->Wait(BeltSettles);
}

std::vector<PlacedItem> GarageTest::GridItems() {
  std::vector<PlacedItem> items;
  for (const auto& item : Inventory().ItemTracker().Items()) {
    items.emplace_back(item->GetItem().Type(), item->OccupiedCells().front(), item->GetItem().MergeLevel());
  }
  return items;
}

std::vector<OfferedItem> GarageTest::BeltItems() {
  std::vector<OfferedItem> items;
  for (const auto& item : Inventory().BeltController().Items()) {
    items.emplace_back(item->GetItem().Type(), item->GetItem().MergeLevel(), item->IsAdLocked());
  }
  return items;
}

std::vector<Cell> GarageTest::UnlockedCells() {
  std::vector<Cell> cells;
  for (const auto& cell : Inventory().GridSystem().Cells()) {
    if (!cell->IsLocked()) cells.push_back(cell->Place());
  }
  return cells;
}

Vec2 GarageTest::BeltItem(int index) const {
  const PixelPoint grab = See().items.at(index).grab;
  return {grab[0], grab[1]};
}

Vec2 GarageTest::At(Cell cell) const {
  // The look lists the cells row by row. On a grid of five columns, row 2, column 1 is entry 2 * 5
  // + 1 = 11.
  return CentreOf(See().cells.at(cell.row * Inventory().GridSystem().Columns() + cell.col).rect);
}

void GarageTest::Drag(Vec2 from, Vec2 to) {
  player->Drag(from, to);
  player->Wait(BeltSettles);
}

}  // namespace cinder
