// The garage's books always balance, and its records bring back the grid that they were made from.

#include <map>

#include "engine/scene/scene.h"
#include "game/cards/card_manager.h"
#include "game/items/item_config_group.h"
#include "game/raid/raid_manager.h"
#include "game/train/train_player.h"
#include "game/vitals/health_component.h"
#include "support/garage_test.h"

namespace cinder {
namespace {

using enum ItemType;
using testing::ElementsAre;
using testing::IsEmpty;

// The garage's state is kept in several places: the occupants of the cells, the item tracker, the
// belt, the objects under the train and the save records. ExpectBooksToAgree() holds these against
// each other at one moment, while Worth() is compared over time to show that nothing was lost or
// copied.
class GarageRecords : public GarageTest {
 protected:
  /// Through the form that the save file holds.
  void SaveAndRestore() {
    const Value grid = ToValue(Inventory().GetSaveData());
    const Value belt = ToValue(Inventory().GetBeltSaveData());
    // Both sets of records must be taken before this clears the garage. The cells have to exist
    // again before the grid's records can be placed on them, and the belt is loaded last, as after
    // a real start.
    Inventory().ResetState();
    Inventory().GenerateInventoryCells();
    Inventory().LoadSaveData(FromValue<InventorySystem::Records>(grid).value());
    Inventory().LoadBeltSaveData(FromValue<InventorySystem::Records>(belt).value());
    player->Wait(0.6F);
  }

  /// What no drag may change: of each kind, how many items of level 1 it all comes to, and the cells there are or can
  /// be.
  static std::map<std::string, int> Worth() {
    std::map<std::string, int> worth{{"cells", static_cast<int>(UnlockedCells().size())}};
    for (const DragItem* item : Scene::Get().FindFirst<TrainPlayer>()->GetObject().GetAllInChildren<DragItem>()) {
      if (item->IsExpander()) {
        // An expander counts as the cells it will open. When it is placed it leaves this sum and
        // its cells join the unlocked ones, so the total stays the same.
        worth["cells"] += static_cast<int>(item->Shape().size());
      } else {
        // A merge turns two items into one of the next level, so each level is worth twice the one
        // below: a level 3 item counts as 1 << 2 = 4, the same as two of level 2.
        worth[NameOf(item->GetItem().Type())] += 1 << (item->GetItem().MergeLevel() - 1);
      }
    }
    return worth;
  }

  // The checks are fatal but end only this function. A caller that must stop at the first
  // disagreement wraps the call in ASSERT_NO_FATAL_FAILURE.
  static void ExpectBooksToAgree() {
    const InventoryGridSystem& grid = Inventory().GridSystem();
    const auto& placed = Inventory().ItemTracker().Items();
    const auto records = Inventory().GetSaveData();
    size_t covered = 0;
    for (const auto& item : placed) {
      ASSERT_EQ(item->OccupiedCells().size(), item->Shape().size());
      covered += item->Shape().size();
      for (const Vec2i offset : item->Shape()) {
        const Cell cell = grid.AnchorCell(*item) + offset;
        ASSERT_TRUE(grid.IsUnlocked(cell));
        ASSERT_EQ(grid.CellAt(cell)->GetOccupant(), item.get());
      }
      ASSERT_EQ(std::ranges::count(records, item->UniqueID(), &InventoryItemSaveData::uniqueID), 1);
    }
    const auto isOccupied = [](const auto& cell) { return cell->GetOccupant() != nullptr; };
    // The records also hold entries that are not items. The test relies on the order of the enum,
    // in which the kinds of item come before UnlockSlotOne.
    const auto isOfItem = [](const auto& record) { return record.itemType < UnlockSlotOne; };
    // Each item's cells were found to point back to it, so equal totals mean that no cell is still
    // held by an item that has gone.
    ASSERT_EQ(std::ranges::count_if(grid.Cells(), isOccupied), covered);
    ASSERT_EQ(std::ranges::count_if(records, isOfItem), placed.size());
    ASSERT_EQ(Inventory().DragAndDrop().DraggedItem(), nullptr);
    // An object left behind by a merge or a failed drop would make this count too high.
    ASSERT_EQ(Scene::Get().FindFirst<TrainPlayer>()->GetObject().GetAllInChildren<DragItem>().size(),
              placed.size() + BeltItems().size());
  }

  void OfferAtRandom(Random& dice) {
    // The machine gun is listed twice to come up more often, which gives more chances of a merge.
    static constexpr ItemType Kinds[] = {MachineGun,
                                         MachineGun,
                                         Toolbox,
                                         Cannon,
                                         Oil,
                                         Pitcher,
                                         MoneyBag,
                                         BoltLacer,
                                         GrenadeLauncher,
                                         UnlockSlotOne,
                                         UnlockSlotTwoHorizontal,
                                         UnlockSlotTwoVertical,
                                         UnlockSlotThreeVertical,
                                         UnlockSlotThreeAngleLeft,
                                         UnlockSlotThreeAngleRight};
    std::vector<OfferedItem> offers;
    for (int i = 0; i < 6; ++i) offers.emplace_back(dice.Pick(Kinds));
    FillBelt(offers);
  }

  void DragAtRandom(Random& dice) {
    const Look look = See();
    if (look.items.empty()) return;
    const auto pointOf = [](const Look::Item& item) { return Vec2{item.grab[0], item.grab[1]}; };
    const Vec2 from = pointOf(dice.Pick(look.items));
    // About three drags in ten aim at an item, to bring about merges and displacements; the others
    // aim at a cell.
    const Vec2 aim = dice.Chance(0.3F) ? pointOf(dice.Pick(look.items)) : CentreOf(dice.Pick(look.cells).rect);
    // In steps of half a cell now and then, to land on the very lines between cells.
    const Vec2 to = aim + (dice.Chance(0.2F) ? Vec2{40, 0} : dice.InsideUnitCircle() * 45.F);

    player->Press(from);
    // A short first move gets the drag under way before a second finger or a loss of focus can
    // disturb it.
    player->Move(from + Vec2{0, -30});
    if (dice.Chance(0.2F)) {
      // A second finger presses, moves and lets go while the first still holds its item. It must
      // not take over the drag or start another.
      player->Press(pointOf(dice.Pick(look.items)), 1);
      player->Move(CentreOf(dice.Pick(look.cells).rect), 1);
      player->Release(1);
    }
    player->Move(to);
    // The drag is broken off here, so the release that follows has nothing to drop.
    if (dice.Chance(0.15F)) player->Blur();
    player->Release();
    player->Wait(dice.Range(0.F, 0.3F));  // often not long enough for the belt to settle
  }
};

TEST_F(GarageRecords, RandomDragsNeverLoseOrCopyAnItemAndEveryGridReachedIsRestored) {
  StartInGarage();
  // The fixed seed makes a failure come back at the same round and drag.
  Random dice(7);
  size_t mostCells = 0;
  int highestLevel = 0;
  for (int round = 1; round <= 120; ++round) {
    OfferAtRandom(dice);
    // Measured after the new offers, which change it. From here on the round only drags, and no
    // drag may change it.
    const auto worth = Worth();
    for (int drag = 0; drag < 25; ++drag) {
      DragAtRandom(dice);
      ASSERT_NO_FATAL_FAILURE(ExpectBooksToAgree()) << "round " << round << ", drag " << drag;
      ASSERT_EQ(Worth(), worth) << "round " << round << ", drag " << drag;
    }

    // Maximum health is part of the comparison because items on the grid raise it; a bonus applied
    // twice or not at all on loading would show only there.
    const auto before = std::tuple(GridItems(), BeltItems(), UnlockedCells(), See().train->maxHealth);
    SaveAndRestore();
    ASSERT_EQ(std::tuple(GridItems(), BeltItems(), UnlockedCells(), See().train->maxHealth), before);

    mostCells = std::max(mostCells, UnlockedCells().size());
    for (const PlacedItem& item : GridItems()) highestLevel = std::max(highestLevel, item.level);
    // Starts over with a fresh grid now and then, so that later rounds again have cells to unlock
    // and room for low items.
    if (round % 30 == 0) {
      Inventory().ResetState();
      Inventory().GenerateInventoryCells();
    }
  }
  // The grid begins with 9 open cells, so this takes many expanders placed; a level above 1 takes
  // a merge.
  EXPECT_GT(mostCells, 28U) << "the drags did too little to prove anything";
  EXPECT_GT(highestLevel, 1);
}

TEST_F(GarageRecords, WhatIsPlacedWhileTheTrainRollsInIsRestoredToItsCells) {
  StartInGarage({.grid = {{Cannon, {0, 1}}}, .belt = {UnlockSlotOne}});
  const Vec2 garage = TrainPlayer::Instance->GetMovingTargetTransform().Position();
  // The train stands 1.3 units short of its stop, which is more than the width of a cell. Records
  // that kept plain world positions would bring the items back in the wrong cells.
  TrainPlayer::Instance->TeleportPlayer(garage - Vec2{1.3F, 0});
  Drag(Cell{0, 1}, Cell{2, 2});
  Drag(BeltItem(0), Cell{3, 2});
  TrainPlayer::Instance->TeleportPlayer(garage);

  SaveAndRestore();
  EXPECT_THAT(GridItems(), ElementsAre(ItemAt(Cannon, 1, {2, 2})));
  EXPECT_THAT(UnlockedCells(), testing::Contains(Cell{3, 2}));
}

TEST_F(GarageRecords, AnItemMovedToTheBeltBeforeTheSavedBeltIsBackIsKept) {
  StartInGarage({.grid = {{Cannon, {0, 1}}}});
  Drag(Cell{0, 1}, Cell{6, 0});
  // The saved belt arrives after the Cannon is already on it. It has to be put in front of what
  // lies there and not replace it.
  Inventory().LoadBeltSaveData({{.itemType = Oil}});
  EXPECT_THAT(BeltItems(), ElementsAre(Oil, Cannon));
}

TEST_F(GarageRecords, AnItemInTheHandWhenTheRaidIsSavedComesBackOnTheBelt) {
  StartInGarage({.grid = {{Cannon, {0, 1}}}, .belt = {Oil}});
  player->Press(At({0, 1}));
  // There is no release, so at the moment of saving the Cannon is neither on the grid nor on the
  // belt.
  player->Move(At({4, 2}));
  SaveAndRestore();
  EXPECT_THAT(BeltItems(), ElementsAre(Oil, Cannon));
}

TEST_F(GarageRecords, AnItemUpgradedByACardOnASlopeIsRestoredToItsCells) {
  StartInGarage({.grid = {{MachineGun, {0, 1}, 5}, {MoneyBag, {0, 2}}, {Pitcher, {1, 2}}}});
  TrainPlayer& train = *TrainPlayer::Instance;
  const Vec2 garage = train.GetMovingTargetTransform().Position();
  // Moves the train away and tilts it, so that the card changes an item while no cell is at its
  // usual place or angle.
  train.TeleportPlayer({30, 4});
  train.MovementController().RotationTarget().SetRotation(20);
  CardManager::Instance->ApplyCard(Content::Load<CardConfig>("cards/global/field_upgrade"));
  ExpectBooksToAgree();
  train.TeleportPlayer(garage);

  SaveAndRestore();
  // Only the Pitcher has risen. The machine gun already was at level 5, the highest, and the
  // MoneyBag keeps its level.
  EXPECT_THAT(GridItems(),
              ElementsAre(ItemAt(MachineGun, 5, {0, 1}), ItemAt(MoneyBag, 1, {0, 2}), ItemAt(Pitcher, 2, {1, 2})));
}

TEST_F(GarageRecords, RecordsThatMakeNoSenseAreSkippedAndLeaveNothingBehind) {
  StartInGarage();
  const Vec2 cell = Inventory().GridSystem().CellAt({0, 1})->Position();
  const auto unknown = static_cast<ItemType>(77);
  // Four of the records must be refused. The last one shares its cell with three of them, so it
  // can be placed only if they have left that cell free.
  const InventorySystem::Records records{
      {.itemType = unknown, .position = cell},
      {.itemType = Cannon, .position = {1e30F, -INFINITY}},
      {.itemType = UnlockSlotOne, .position = cell},
      {.itemType = Toolbox, .position = cell, .adLocked = true},
      {.itemType = MachineGun, .mergeLevel = 99, .position = cell},
  };
  Inventory().LoadSaveData(records);
  Inventory().LoadBeltSaveData({{.itemType = unknown}, {.itemType = Oil, .mergeLevel = -3, .position = {NAN, 0}}});
  player->Wait(0.6F);

  // The level of 99 is brought down to the highest, 5. On the belt, -3 becomes 1 in the same way,
  // and the unusable position does no harm, as the Oil can still be dragged.
  EXPECT_THAT(GridItems(), ElementsAre(ItemAt(MachineGun, 5, {0, 1})));
  EXPECT_THAT(Inventory().GetObject().GetAllInChildren<DragItem>(), IsEmpty());
  Drag(BeltItem(0), Cell{0, 2});
  EXPECT_THAT(GridItems(), testing::Contains(ItemAt(Oil, 1, {0, 2})));
}

TEST_F(GarageRecords, AHealthItemLiftedBeforeARestartHealsNothingWhenItIsPutBack) {
  StartInGarage({.grid = {{Oil, {0, 1}, 3}}});
  const auto health = [] { return TrainPlayer::Instance->Health().CurrentHealth(); };
  TrainPlayer::Instance->TakeDamage(static_cast<int>(health()) - 5);
  // Lifting the item takes its bonus away, which brings health from 5 down to 1.
  Drag(At({0, 1}), LeftEndOfBelt);
  ASSERT_EQ(health(), 1);
  RaidManager::Instance->SaveRaidState();

  Restart();
  Use("RaidStateLoaderPopup.continueButton");
  ASSERT_TRUE(Await([](const Look& look) { return look.CanUse("RaidUIHandler.attackButton"); }));
  player->Wait(0.6F);
  ASSERT_EQ(health(), 1);
  Drag(BeltItem(0), Cell{0, 1});
  // Putting the item back returns only the 4 points that lifting it took. The amount must
  // therefore survive the restart, or the move would become a free heal.
  EXPECT_EQ(health(), 5);
}

}  // namespace
}  // namespace cinder
