/*
 * Checks the player's lasting equipment: the loadout, the levels and fragments of each kind,
 * chapter unlocks and the two advert slots. The tests put records into the save before the game
 * starts, or change things through the equipment system and restart, so that they also cover what
 * is stored and loaded. Whatever the save holds, loading has to end in a valid state.
 */
#include "game/core/wallet/currencies_controller.h"
#include "game/items/progression/equipment_progression_system.h"
#include "support/play_test.h"

namespace cinder {
namespace {

using enum ItemType;
using testing::ElementsAre;

class Progression : public PlayTest {
 protected:
  static ItemProgress& Kind(ItemType type) { return *EquipmentSystem().GetItemProgress(type); }
  /// `None` for an empty slot.
  static std::vector<ItemType> Loadout() {
    std::vector<ItemType> types(EquipmentProgressionSystem::TotalSlotsCount, None);
    for (int slot = 0; slot < std::ssize(types); ++slot) {
      if (const ItemProgress* item = EquipmentSystem().GetItemAtSlot(slot)) types[slot] = item->Type();
    }
    return types;
  }
};

TEST_F(Progression, AnyStoredLoadoutLoadsToAValidOne) {
  const std::vector first{MachineGun, Toolbox, Cannon, Infantry, Oil, Flamethrower, None, None};
  // Records that are no list, have the wrong length or name no item at all fall back to the first
  // loadout. A list of eight is kept slot by slot: the unknown name, the second Oil, the expander
  // and None become empty, while Oil and Cannon stay where they were.
  const std::pair<const char*, std::vector<ItemType>> cases[] = {
      {"null", first},
      {"17", first},
      {R"(["Oil", "", "", "", "", "", ""])", first},
      {R"(["", "", "", "", "", "", "", ""])", first},
      {R"(["Banjo", "Oil", "Oil", "UnlockSlotOne", "None", "Cannon", "", ""])",
       {None, Oil, None, None, None, Cannon, None, None}},
  };
  for (const auto& [stored, loaded] : cases) {
    // The record is written between two runs, so that the next Start is what reads it.
    Kill();
    PutInSave("EquippedSlots", stored);
    Start();
    EXPECT_EQ(Loadout(), loaded) << stored;
    TakeErrors();  // the store reports a record of the wrong shape
  }
}

TEST_F(Progression, DamagedItemRecordsAndFlagsLoadToValidOnes) {
  // Numbers are pulled into their range: 99 becomes 10, -5 becomes 0 and -1 becomes 1. Cannon is
  // unlocked even though its record says otherwise, and flag lists that are too short or too long
  // are still accepted.
  PutInSave("ItemProgress_Oil", R"({"upgradeLevel": 99, "currentFragments": -5, "isUnlocked": true})");
  PutInSave("ItemProgress_Cannon", R"({"upgradeLevel": -1, "isUnlocked": false})");
  PutInSave("AdSlotsUnlockedPermanent", "[true]");
  PutInSave("AdSlotsUnlockedTemp", "[false, false, true]");
  Start();
  EXPECT_EQ(Kind(Oil).UpgradeLevel(), 10);
  EXPECT_EQ(Kind(Oil).CurrentFragments(), 0);
  EXPECT_EQ(Kind(Cannon).UpgradeLevel(), 1);
  EXPECT_TRUE(Kind(Cannon).IsUnlocked());
  EXPECT_TRUE(EquipmentSystem().IsAdSlotUnlocked(0));
  EXPECT_FALSE(EquipmentSystem().IsAdSlotUnlocked(1));
}

TEST_F(Progression, AnUpgradeTakesCoinsAndFragmentsOrNothingAndEndsAtTen) {
  Start();
  CurrenciesController& wallet = *CurrenciesController::Instance;
  // A copy, because the upgrade below moves the item on to another price.
  const UpgradePriceData price = *Kind(Oil).PriceData();
  wallet.SetAmount(CurrencyType::Coin, price.coinCost);
  EquipmentSystem().AddFragments(Oil, price.fragmentCost - 1);
  EXPECT_EQ(SaveController::Instance->LoadData<ItemProgressData>("ItemProgress_Oil").currentFragments,
            price.fragmentCost - 1)
      << "a reward's fragments are in the store before anything writes it";
  EXPECT_FALSE(Kind(Oil).UpgradeItem());
  EquipmentSystem().AddFragments(Oil, 3);
  EXPECT_TRUE(Kind(Oil).UpgradeItem());
  EXPECT_EQ(wallet.GetAmount(CurrencyType::Coin), 0);
  // One fragment short plus three more is two above the price, and those two remain.
  EXPECT_EQ(Kind(Oil).CurrentFragments(), 2);

  EquipmentSystem().AddFragments(Oil, 10000);
  // Fragments are plentiful here, but the coins were spent, so the upgrade is refused.
  EXPECT_FALSE(Kind(Oil).UpgradeItem());
  wallet.SetAmount(CurrencyType::Coin, 1000000);
  // More tries than there are levels left, so the last ones must stop at the limit.
  for (int i = 0; i < 12; ++i) Kind(Oil).UpgradeItem();
  Restart();
  EXPECT_EQ(Kind(Oil).UpgradeLevel(), 10);
  EXPECT_EQ(Kind(Oil).RequiredFragmentsForNextLevel(), 0);
}

TEST_F(Progression, ChaptersUnlockFiveKindsButNeverTheBundles) {
  Start();
  EXPECT_THAT(EquipmentSystem().UnlockItemsForChapter(1), testing::IsEmpty());
  EXPECT_THAT(EquipmentSystem().UnlockItemsForChapter(2), ElementsAre(&Kind(Pitcher), &Kind(MoneyBag)));
  // No unlocked item is Purple yet, so this gives null, whereas the draw by rarity also considers
  // locked items.
  EXPECT_EQ(EquipmentSystem().GetRandomUnlockedItem(CardRarity::Purple), nullptr);
  EXPECT_EQ(EquipmentSystem().GetRandomItemByRarity(CardRarity::Purple)->Rarity(), CardRarity::Purple);

  // A chapter number unlocks everything up to it that is still locked: three here, after the two
  // of chapter 2.
  EXPECT_EQ(EquipmentSystem().UnlockItemsForChapter(99).size(), 3U);
  EXPECT_FALSE(Kind(BoltLacer).IsUnlocked());
  EXPECT_FALSE(Kind(ReactoPulse).IsUnlocked());
}

TEST_F(Progression, ASlotOpenedByAnAdvertLastsOneRaidAndABoughtOneForGood) {
  Start();
  EXPECT_FALSE(EquipmentSystem().EquipItemAtSlot(Kind(Laser), 6));
  // Slots 6 and 7 are advert slots 0 and 1. Swapping with a closed slot does nothing, so the
  // MachineGun stays in slot 0.
  EquipmentSystem().SwapSlots(0, 7);
  EXPECT_EQ(Loadout()[0], MachineGun);

  EquipmentSystem().UnlockAdSlotTemporary(0);
  EquipmentSystem().UnlockAdSlotPermanent(1);
  EXPECT_TRUE(EquipmentSystem().EquipItemAtSlot(Kind(Laser), 6));
  EquipmentSystem().SwapSlots(0, 7);
  Restart();
  EXPECT_THAT(Loadout(), ElementsAre(None, Toolbox, Cannon, Infantry, Oil, Flamethrower, Laser, MachineGun));

  // A restart keeps the temporary slot open; this reset closes it and takes the Laser out, while
  // the bought slot keeps its MachineGun.
  EquipmentSystem().ResetAdSlots();
  EXPECT_THAT(Loadout(), ElementsAre(None, Toolbox, Cannon, Infantry, Oil, Flamethrower, None, MachineGun));
  EXPECT_FALSE(EquipmentSystem().IsAdSlotUnlocked(0));
}

}  // namespace
}  // namespace cinder
