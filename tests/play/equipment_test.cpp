/*
 * Plays the equipment screen by touch, dragging and tapping cards, and reads the outcome from
 * EquipmentSystem() and from what See() finds on the screen. Entries go into the save before
 * Open(), which starts the game and moves to the screen. The helpers that give points look up
 * cards and slots in the live scene, so they need an open screen, and a card's point changes once
 * it has moved. The upgrade lesson builds on the same fixture and is followed by tapping whatever
 * can be touched. The last test looks at an item's details in the garage instead.
 */
#include "app/boot/game_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/core/states/game_state_machine.h"
#include "game/equipment/equipment_ui.h"
#include "game/equipment/popups/item_details_popup.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/garage_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using enum ItemType;

// The Pitcher is unlocked but not in the default loadout, so the tests have a spare card to drag
// from the collection.
class Equipment : public PlayTest {
 protected:
  Equipment() {
    SkipTutorial();
    SwitchOffInterstitials();
    PutInSave("ItemProgress_Pitcher", R"({"isUnlocked": true})");
  }

  // Writes whole save entries, so it must run before the game starts, and any currency other than
  // coins and energy is left out of the new entry. The doubled braces are how fmt writes a single
  // one.
  void Own(ItemType type, int level, int fragments, int coins) {
    PutInSave(fmt::format("ItemProgress_{}", type),
              fmt::format(R"({{"isUnlocked": true, "upgradeLevel": {}, "currentFragments": {}}})", level, fragments));
    PutInSave("CurrenciesData", fmt::format(R"({{"coin": {}, "energy": 20}})", coins));
  }
  void Open() {
    Start();
    Use("MenuButtonHandler.equipButton");
    player->Wait(0.5F);
  }

  static EquipmentUI& TheScreen() { return *GameController::Instance->EquipUI(); }
  static Vec2 Middle(const Object& object) { return CentreOf(ToPixels(Canvas::ScreenRect(object))); }
  static Vec2 Card(ItemType type) { return Middle(*TheScreen().GetCardTransform(type)); }
  // Slots are numbered from 1 here but from 0 in Loadout(), so Slot(7) is Loadout()[6].
  static Vec2 Slot(int number) { return Middle(*TheScreen().GetObject().Find(fmt::format("Slot {}", number))); }
  static Vec2 InCollection() { return Middle(TheScreen().Collection().GetObject()); }
  // An empty slot is listed as None, so the result has an entry for every slot and a position in
  // it can be compared directly.
  static std::vector<ItemType> Loadout() {
    std::vector<ItemType> types;
    for (int slot = 0; slot < EquipmentProgressionSystem::TotalSlotsCount; ++slot) {
      const ItemProgress* item = EquipmentSystem().GetItemAtSlot(slot);
      types.push_back(item != nullptr ? item->Type() : None);
    }
    return types;
  }
};

TEST_F(Equipment, CardsAreEquippedSwappedAndUnequippedByDraggingOnEveryScreen) {
  for (const Vec2i size : {Vec2i{720, 1280}, {1080, 2400}, {960, 1280}}) {
    // The save outlives Kill(), so the slots are reset for each screen size; otherwise the second
    // round would start from the loadout that the first one left.
    PutInSave("EquippedSlots", "null");
    options.screenSize = size;
    Open();
    player->Drag(Card(Pitcher), Slot(4));
    // The loadout began as MachineGun, Toolbox, Cannon, one more item, Oil, Flamethrower. The
    // Pitcher has just taken the fourth place, and now the first and third change places.
    player->Drag(Slot(1), Slot(3));
    EXPECT_THAT(Loadout(), ElementsAre(Cannon, Toolbox, MachineGun, Pitcher, Oil, Flamethrower, None, None));
    EXPECT_EQ(Card(Pitcher), Slot(4));

    // The Toolbox goes back to the collection, then the Flamethrower moves from slot 6 into the
    // gap. That leaves slot 6 empty, hence 5 of 6.
    player->Drag(Slot(2), InCollection());
    player->Drag(Slot(6), Slot(2));
    EXPECT_TRUE(See().Shows("Deploy Equip 5/6"));
    // The game comes back from its save, so the check below also proves that the moves were
    // stored.
    Restart();
    EXPECT_THAT(Loadout(), ElementsAre(Cannon, Flamethrower, MachineGun, Pitcher, Oil, None, None, None));
    Kill();
  }
}

TEST_F(Equipment, ALockedSlotAnInterruptedDragAndALockedCardChangeNothing) {
  Open();
  const auto before = Loadout();
  player->Drag(Slot(1), Slot(7));
  player->Drag(Card(Pitcher), Slot(8));
  player->Press(Slot(2));
  player->Move(InCollection());
  // Losing focus ends the drag while the card is over the collection. The release that follows
  // must not count as a drop there, so the Toolbox has to be back in slot 2.
  player->Blur();
  player->Release();
  EXPECT_EQ(Card(Toolbox), Slot(2));

  // The locked card may lie outside the visible part of the collection, and a touch at its point
  // would then miss it.
  TheScreen().Collection().Reveal(*TheScreen().GetCardTransform(MoneyBag));
  player->Tap(Card(MoneyBag));
  player->Drag(Card(MoneyBag), Slot(1));
  EXPECT_EQ(Loadout(), before);
  EXPECT_THAT(See().popups, testing::IsEmpty());
}

TEST_F(Equipment, TheCollectionScrollsUnderAFingerOnACard) {
  Open();
  // The later check means something only if this card is out of view before the scrolling.
  EXPECT_FALSE(See().Shows("Bolt Lancer"));
  const auto before = Loadout();
  // Both points are worked out before the drag begins, so the finger moves 200 pixels up although
  // the card scrolls along with it. The drag does not end in the loadout, so it scrolls and equips
  // nothing.
  player->Drag(Card(Pitcher) + Vec2{0, 80}, Card(Pitcher) - Vec2{0, 120});
  player->Wait(2);
  EXPECT_TRUE(See().Shows("Bolt Lancer"));
  EXPECT_TRUE(See().Shows("Unlock at Ch. 5"));
  EXPECT_EQ(Loadout(), before);
}

TEST_F(Equipment, ACardDraggedStraightUpIntoTheLoadoutLeavesTheCollectionAsItWas) {
  Open();
  const Vec2 from = Card(Pitcher);
  // Keeping the same x makes the drag run exactly along the direction of scrolling. It ends among
  // the slots, so it must equip the card and not move the list.
  player->Drag(from, {from.x, Slot(1).y});
  EXPECT_THAT(Loadout(), testing::Contains(Pitcher));
  player->Wait(1);
  EXPECT_TRUE(See().Shows("Collection"));
}

TEST_F(Equipment, AnAdvertOpensASlotThatHoldsASeventhItemForOneRaid) {
  Open();
  player->Tap(Slot(7));
  EXPECT_TRUE(See().Shows("UNLOCK SLOT #7?"));
  player->Wait(5);
  Use("AdSlotUnlockPopup._watchAdButton");
  // A skipped advert does not open the slot, so the same button has to be used a second time.
  SkipAdvert();
  player->Wait(5);
  Use("AdSlotUnlockPopup._watchAdButton");
  Use("OfferFullNoAdsPopup.noThanksButton");

  player->Drag(Card(Pitcher), Slot(7));
  // The extra slot raises the count but not the limit shown, so seven items read as 7/6.
  EXPECT_TRUE(See().Shows("Deploy Equip 7/6"));

  Use("MenuButtonHandler.battleButton");
  Use("MenuButtonHandler.startRaidButton");
  Use("RaidUIHandler.pauseButton");
  EXPECT_EQ(Loadout()[6], Pitcher);
  Use("PausePopup.exitButton");
  Use("MenuButtonHandler.equipButton");
  // Leaving the raid uses up the opened slot: the count is back to six and a tap asks for an
  // advert again.
  EXPECT_TRUE(See().Shows("Deploy Equip 6/6"));
  player->Tap(Slot(7));
  EXPECT_TRUE(See().Shows("UNLOCK SLOT #7?"));
}

TEST_F(Equipment, ASlotOpenedByAnAdvertStaysOpenIfTheGameDiesThen) {
  Open();
  player->Tap(Slot(7));
  player->Wait(5);
  Use("AdSlotUnlockPopup._watchAdButton");
  WatchAdvert();
  ASSERT_TRUE(EquipmentSystem().IsAdSlotUnlocked(0));
  // Starts the game anew with no orderly end before it, so only what was saved at the moment of
  // the reward can still be there. Advert slots count from 0: this one is Slot(7).
  Start();
  EXPECT_TRUE(EquipmentSystem().IsAdSlotUnlocked(0));
}

TEST_F(Equipment, EachAdvertSlotLeadsToTheOfferThatOpensItForGood) {
  for (const auto& [slot, offer] : {std::pair{7, "OfferFullNoAds"}, {8, "OfferVip"}}) {
    Open();
    player->Tap(Slot(slot));
    Use("AdSlotUnlockPopup._offerButton");
    EXPECT_THAT(See().popups, ElementsAre(offer));
  }
}

TEST_F(Equipment, AnUpgradeIsPaidForAndOpensThePerksOfItsLevel) {
  // The price comes from the game's content, which needs a running game. It is copied out, and the
  // game is killed before the save is changed.
  const UpgradePriceData price = [this] {
    Start();
    return *Content::Load<ItemProgress>("items/progress/machine_gun").PriceData();
  }();
  Kill();
  // Seven coins more than the price, so that a remainder of exactly 7 shows that the price was
  // taken once and in full. What is left cannot pay for another upgrade.
  Own(MachineGun, 1, price.fragmentCost + 1, price.coinCost + 7);
  Open();
  player->Tap(Card(MachineGun));
  player->Wait(0.5F);
  // The perks of the levels to come lie further down the list.
  const Vec2 perks =
      Middle(Scene::Get().FindFirst<ItemDetailsPopup>()->GetObject().GetInChildren<ScrollView>()->GetObject());
  player->Drag(perks + Vec2{0, 60}, perks - Vec2{0, 60});
  player->Wait(1);
  // This mark stands by a perk that still waits for level 2; it has to vanish once the upgrade is
  // bought.
  EXPECT_TRUE(See().Shows("Lv.2 "));

  Use("ItemDetailsPopup.upgradeButton");
  EXPECT_EQ(See().wallet->at("Coin"), 7);
  EXPECT_FALSE(See().Shows("Lv.2 "));
  EXPECT_FALSE(See().CanUse("ItemDetailsPopup.upgradeButton"));
  Use("ItemDetailsPopup.closeButton");
  EXPECT_TRUE(See().Shows("LV. 2"));
}

TEST_F(Equipment, AnItemAtTheTopLevelOffersNoMore) {
  // Coins and fragments are plentiful, so only the level can be what blocks the upgrade.
  Own(Cannon, ItemProgress::MaxLevel, 999, 999999);
  Open();
  player->Tap(Card(Cannon));
  const Look look = See();
  EXPECT_TRUE(look.Shows("MAX LVL") && look.Shows("Max Level"));
  EXPECT_FALSE(look.Shows("+"));
  EXPECT_FALSE(look.CanUse("ItemDetailsPopup.upgradeButton"));
}

/// The lesson that follows the first chapter.
class UpgradeLesson : public Equipment {
 protected:
  /// Taps whatever the overlay leaves usable, at most so many times; true once nothing is in the lobby's way.
  bool Follow(int taps) {
    // The last pass only looks: Follow(1) looks, taps once, looks again and gives up if the lobby
    // is still not free, and Follow(0) never taps. Finding nothing usable is recorded as a failure
    // on any pass, since a player would be stuck there.
    for (; taps >= 0; --taps) {
      player->Wait(4);
      const Look look = See();
      if (look.popups.empty() && look.state == "BattleState") return true;
      const auto usable = std::ranges::find(look.controls, true, &Look::Control::usable);
      if (usable == look.controls.end()) ADD_FAILURE() << "The player can touch nothing.";
      if (usable == look.controls.end() || taps == 0) break;
      player->Tap(CentreOf(usable->rect));
    }
    return false;
  }
  // Can be called again within a test: it kills the game of the round before, because the save has
  // to be written before the next start. With 1000 coins and 5 fragments one upgrade can be paid
  // for; with 0 coins none can.
  void Begin(int coins) {
    Kill();
    using enum TrainingStage;
    SkipTutorial({OpenEquipMenu, TapItemToUpgrade, TapUpgradeButton, PostUpgradeHint, ReadyForBattle2});
    Own(MachineGun, 1, 5, coins);
    Start();
  }
  static int Level() { return Content::Load<ItemProgress>("items/progress/machine_gun").UpgradeLevel(); }
};

TEST_F(UpgradeLesson, LeadsThroughAnUpgradeBackToTheLobbyOrPastItIfThePlayerCannotPay) {
  for (const int coins : {1000, 0}) {
    Begin(coins);
    EXPECT_TRUE(Follow(5));
    // Without coins the level stays at 1, yet the lesson must still count as complete or it would
    // block the player for good.
    EXPECT_EQ(Level(), coins > 0 ? 2 : 1);
    EXPECT_TRUE(TutorialManager::Instance->IsStageComplete(TrainingStage::ReadyForBattle2));
  }
}

TEST_F(UpgradeLesson, QuittingAtAnyPointTrapsNobody) {
  for (int taps = 0; taps < 5; ++taps) {
    Begin(1000);
    Follow(taps);
    Restart();
    EXPECT_TRUE(Follow(5)) << "after " << taps;
    // Exactly 2 wherever the player quit: a restart may neither lose the upgrade nor lead to a
    // second one.
    EXPECT_EQ(Level(), 2) << "after " << taps;
  }
}

TEST_F(UpgradeLesson, KeepsItsCardInReachWhenThatIsInTheCollection) {
  // The Pitcher takes the machine gun's usual slot, which puts the machine gun's card in the
  // collection, where it could be scrolled away.
  PutInSave("EquippedSlots", R"(["Pitcher", "Toolbox", "Cannon", "Infantry", "Oil", "Flamethrower", "", ""])");
  Begin(1000);
  Follow(1);
  // Tries to scroll the card out of reach in the middle of the lesson; the remaining taps must
  // still find it.
  player->Wheel(Card(MachineGun), -10);
  EXPECT_TRUE(Follow(4));
}

TEST_F(GarageTest, TappingAnItemTellsItsStatsAtItsMergeLevel) {
  StartInGarage({.grid = {{MachineGun, {0, 1}, 3}}});
  const PixelPoint item = See().items.at(0).grab;
  player->Tap({item[0], item[1]});
  const Look look = See();
  EXPECT_TRUE(look.Shows("Machine Gun") && look.Shows("Lv. 3") && look.Shows("ATK"));
  Use("GarageItemDetailsPopup.closeButton");
  EXPECT_THAT(See().popups, testing::IsEmpty());
}

}  // namespace
}  // namespace cinder
