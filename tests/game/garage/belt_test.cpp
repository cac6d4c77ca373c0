/*
 * Checks what the garage belt offers, through an inventory that is filled as at the start of a
 * visit. The ordinary player's belts are random, so those tests repeat many visits and check
 * ranges and counts. A player put back to the Chapter2Unlock stage gets a fixed list first, which
 * can be checked item by item and dragged onto the grid.
 */
#include <map>

#include "game/cards/card_manager.h"
#include "game/items/raid_context.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/garage_test.h"

namespace cinder {
namespace {

using enum ItemType;
using testing::AnyOf;
using testing::ElementsAre;

class Belt : public GarageTest {
 protected:
  // Sets the place in the raid before the belt is refilled, then runs one frame so that the tests
  // see the belt after an update. The level index counts from zero, so 0 is the raid's first
  // visit.
  void BeginVisit(int levelIndex) {
    RaidContext::Get().chapterNumber = 1;
    RaidContext::Get().levelIndex = levelIndex;
    Inventory().ClearBeltItems();
    Inventory().PopulateBeltWithItems();
    player->Frame();
  }
  static void BecomeNewPlayer() { TutorialManager::Instance->ResetStage(TrainingStage::Chapter2Unlock); }
  static void PickLongerBelt() {
    CardManager::Instance->ApplyCard(Content::Load<CardConfig>("cards/global/longer_belt"));
  }
};

TEST_F(Belt, ARaidOpensWithTwoWeaponsOfTheLoadout) {
  StartInGarage();
  for (int raid = 0; raid < 30; ++raid) {
    BeginVisit(0);
    ASSERT_EQ(BeltItems().size(), 3U);
    // Just the first two places are bound to be unlocked weapons; the third may hold something
    // else.
    for (const OfferedItem& item : {BeltItems()[0], BeltItems()[1]}) {
      EXPECT_THAT(item.type, AnyOf(MachineGun, Cannon, Infantry, Flamethrower));
      EXPECT_FALSE(item.adLocked);
    }
  }
}

TEST_F(Belt, OffersTheLoadoutAndExpandersAndLocksTheBestOfThem) {
  StartInGarage();
  std::map<ItemType, int> kinds;
  int beltsWithAdvertItem = 0;
  for (int visit = 0; visit < 600; ++visit) {
    BeginVisit(1);
    for (const OfferedItem& item : BeltItems()) {
      ++kinds[item.type];
      // This relies on the order of the enum: the expanders start at UnlockSlotOne, and those from
      // UnlockSlotThreeVertical on are the ones an advert locks.
      if (item.type >= UnlockSlotOne) {
        EXPECT_EQ(item.adLocked, item.type >= UnlockSlotThreeVertical) << item;
      } else if (item.adLocked) {
        EXPECT_THAT(item.level, AnyOf(2, 3, 4));
        ++beltsWithAdvertItem;
      } else {
        EXPECT_LE(item.level, 3);
      }
    }
  }
  EXPECT_EQ(kinds.size(), 12U);
  EXPECT_FALSE(kinds.contains(Laser));
  // About one locked item in ten visits is expected; the margin of 25 leaves room for chance over
  // 600 visits.
  EXPECT_NEAR(beltsWithAdvertItem, 60, 25);
}

TEST_F(Belt, AdvertsFillEverySlotAtTheirLevelOrAddAnExpander) {
  StartInGarage({.belt = {Oil}});
  PickLongerBelt();
  Inventory().RegenerateBeltItemsAtLevel(2);
  ASSERT_EQ(BeltItems().size(), 4U);
  EXPECT_THAT(BeltItems(), testing::Each(testing::Field(&OfferedItem::level, 2)));

  Inventory().InjectRandomDoubleSlot();
  // The belt held four items, so index 4 exists only if the expander was appended; at() throws
  // otherwise.
  EXPECT_THAT(BeltItems().at(4), AnyOf(UnlockSlotTwoHorizontal, UnlockSlotTwoVertical));
}

TEST_F(Belt, ANewPlayersFirstTwoBeltsHaveOnePairAndFitTheFirstGrid) {
  StartInGarage();
  BecomeNewPlayer();
  BeginVisit(0);
  player->Wait(0.6F);
  ASSERT_THAT(BeltItems(), ElementsAre(MachineGun, Cannon, Toolbox));
  // Index 0 is dragged each time because the remaining items move up when the first one leaves.
  for (const Cell cell : {Cell{0, 3}, Cell{2, 1}, Cell{1, 3}}) Drag(BeltItem(0), cell);

  Inventory().RegenerateBeltItems();
  player->Wait(0.6F);
  ASSERT_THAT(BeltItems(), ElementsAre(MachineGun, NitroMed, MoneyBag));
  // The second MachineGun lands on the cell of the first and merges with it, so six dragged items
  // leave five on the grid.
  for (const Cell cell : {Cell{0, 3}, Cell{0, 1}, Cell{0, 2}}) Drag(BeltItem(0), cell);
  EXPECT_EQ(GridItems().size(), 5U);
  EXPECT_THAT(BeltItems(), testing::IsEmpty());

  Inventory().RegenerateBeltItems();
  EXPECT_EQ(BeltItems().size(), 3U) << "past the end of its list the belt turns to chance";
}

TEST_F(Belt, ANewPlayersLaterBeltsBringTheRoomForTheirOwnItems) {
  StartInGarage();
  BecomeNewPlayer();
  // The card is applied after each round, so the belt grows from 3 to 6 slots one at a time.
  for (int slots = 3; slots <= 6; ++slots, PickLongerBelt()) {
    for (int level = 1; level <= 4; ++level) {
      BeginVisit(level);
      ASSERT_EQ(std::ssize(BeltItems()), slots);
      EXPECT_EQ(BeltItems()[0], UnlockSlotTwoHorizontal);
      int spare = 0;
      for (const auto& item : Inventory().BeltController().Items()) {
        // Expanders add their cells and other items use theirs up: a two-cell expander with two
        // one-cell items comes to 0, which still fits.
        spare += static_cast<int>(item->Shape().size()) * (item->IsExpander() ? 1 : -1);
        EXPECT_FALSE(item->IsAdLocked());
      }
      EXPECT_GE(spare, 0) << slots << " slots at level index " << level;
    }
  }
}

}  // namespace
}  // namespace cinder
