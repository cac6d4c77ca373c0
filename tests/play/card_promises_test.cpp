// Holds each card to its description. What the special effects do in a fight is tested with the items that have them.

#include "game/cards/card_library.h"
#include "game/cards/card_manager.h"
#include "game/core/global_events.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/garage/behaviour/active_item_base.h"
#include "game/garage/drag/item_merging_system.h"
#include "game/items/raid_context.h"
#include "game/train/damage_modifier_controller.h"
#include "game/train/player_experience_controller.h"
#include "game/train/train_player.h"
#include "support/garage_test.h"

namespace cinder {
namespace {

using enum ItemType;
using testing::ContainsRegex;
using testing::HasSubstr;

// Turns what an item's stats really do into the words a card should use, so that a changed number
// and an unchanged description cannot both pass.
class CardPromises : public GarageTest {
 protected:
  static const CardList& AllCards() { return CardLibraryInstance::Instance->Library().AllCards(); }
  // The id must exist in the library, as the result of the lookup is used unchecked.
  static void Pick(std::string_view id) {
    CardManager::Instance->ApplyCard(*CardLibraryInstance::Instance->GetCardById(id));
  }
  // 1 means untouched and 1.2 a fifth more. The base value must not be 0.
  static float Factor(ActiveItemBase& item, StatType type) {
    return item.StatValue(type) / item.Stats().at(type).BaseValue();
  }

  /// Picks the card while two items of the kind lie on the belt, merges them and leaves the garage.
  static ActiveItemBase* MergedAfterPicking(const CardConfig& card, ItemType type) {
    ItemBeltController& belt = Inventory().BeltController();
    belt.GenerateItemsFromSaveData(InventorySystem::Records(2, {.itemType = type}));
    // Picked before the merge, so the new item has to receive the effect of a card that was
    // applied before it existed.
    CardManager::Instance->ApplyCard(card);
    const DragItem* merged = ItemMergingSystem::TryMerge(*belt.Items()[0], *belt.Items()[1], MergeContext::Belt);
    GlobalEvents::RaiseGarageExit();
    return merged->ActiveItem();
  }

  /// Whether a player would take the card to be about this item.
  static bool Addresses(const std::string& text, ActiveItemBase& item) {
    // A plain search that respects case, so the phrases below must match the spelling on the
    // cards.
    const auto says = [&](std::string_view words) { return text.find(words) != std::string::npos; };
    const bool isWeapon = item.GetItem().Data().Category() == ItemCategory::Attacking;
    return says(item.GetItem().Config().DisplayName()) ||
           (isWeapon ? says("All weapons") || says("Weapons ") : says("support items")) ||
           (says("Items that heal") && item.FindStat(StatType::HealthRegen) != nullptr);
  }

  /// The words for how far the stat stands from its base.
  static std::string Wording(ActiveItemBase& item, StatType type) {
    // Critical chance and critical damage are described by the value reached, the other stats by
    // their change from the base.
    const float value = item.StatValue(type);
    if (type == StatType::CritChance) return fmt::format(" {:.0f}% critical chance", value);
    if (type == StatType::CritDamage) return fmt::format(" {}x damage", value);
    // These are pieces of a regular expression, such as "more.* shield". A stat that is missing
    // here makes Gains.at throw, so a card that changes a new kind of stat needs an entry.
    static const std::map<StatType, std::string_view> Gains{
        {StatType::Attack, "more damage"}, {StatType::AttackSpeed, "shorter cooldowns"},
        {StatType::Range, "further"},      {StatType::Health, "more health to the train"},
        {StatType::HealthRegen, "more"},   {StatType::ArmorRegen, "more.* shield"},
        {StatType::FlameLength, "faster"}, {StatType::BlastRadius, "wider"}};
    // A lower attack speed value is a gain, so its sign is turned: 0.8 becomes 20% shorter
    // cooldowns, while an attack of 1.2 becomes 20% more damage. The space in front keeps "20%"
    // from being found inside "120%".
    const float change = (Factor(item, type) - 1) * (type == StatType::AttackSpeed ? -100.F : 100.F);
    return fmt::format(" {:.0f}% {}", change, Gains.at(type));
  }

  /// The stat changes but no fight feels it, so no card speaks of it.
  static bool IsIdle(ItemType type, StatType stat) {
    return (type == Cannon && stat == StatType::CritChance) || (type == NitroMed && stat == StatType::Health);
  }
};

TEST_F(CardPromises, EachStatCardChangesTheItemsItNamesByWhatItSaysEvenIfTheyWereMergedAfterThePick) {
  StartInGarage();
  for (const CardConfig* card : AllCards()) {
    // A card without stat modifiers has nothing to compare here.
    if (card->StatModifiers().empty()) continue;
    for (const ItemType type : MembersOf<ItemType>()) {
      // Relies on the order of the enum: everything from UnlockSlotOne on is left out, so a new
      // item must stand before it to be tested.
      if (type == MoneyBag || type >= UnlockSlotOne) continue;
      SCOPED_TRACE(card->Id() + " on " + NameOf(type));
      ActiveItemBase& item = *MergedAfterPicking(*card, type);
      bool changed = false;
      for (const auto& [kind, stat] : item.Stats()) {
        // Stats that the card left at their base make no claim on the description.
        if (stat.Value() == stat.BaseValue() || IsIdle(type, kind)) continue;
        EXPECT_THAT(card->Description(), ContainsRegex(Wording(item, kind)));
        changed |= kind != StatType::CritDamage;  // which is promised for all criticals, whoever deals them
      }
      // Works in both directions: an item that changed must be addressed by the text, and an
      // addressed item must have changed.
      EXPECT_EQ(changed, Addresses(card->Description(), item)) << card->Description();
      // Taken back before the next item, so that effects do not add up from one kind to the next.
      CardManager::Instance->RemoveCard(*card);
    }
    player->Frame();
  }
}

TEST_F(CardPromises, TheCardsForTheWholeRaidGiveWhatTheySayAndOnlyOnce) {
  StartInGarage();
  TrainPlayer& train = *TrainPlayer::Instance;
  // A reference to the live stat, so the outcomes below read its value as it is after the pick.
  const Stat& reward = *RaidContext::Get().economy->FindStat(StatType::MissionReward);
  const auto coins = [] { return CurrenciesController::Instance->GetAmount(CurrencyType::RaidCoin); };
  int coinsBefore = 0;

  // Several cards may share one outcome. It is worked out after the pick, and the resulting phrase
  // must appear in that card's own description.
  struct Promise {
    std::vector<std::string_view> cards;
    std::function<std::string()> outcome;
  };
  const Promise promises[] = {
      {{"quick_study", "veteran"},
       [&] {
         // Starting from nothing, one point of experience is added, so what arrives is the
         // multiplier itself: 1.2 would read as 20% more.
         train.ExperienceController().ResetExperience();
         train.ExperienceController().AddExperience(1);
         return fmt::format("{:.0f}% more experience", train.ExperienceController().CurrentXP() * 100 - 100);
       }},
      {{"hazard_pay"}, [&] { return fmt::format("pays {} more", reward.Value() - reward.BaseValue()); }},
      {{"war_bonds"},
       [&] { return fmt::format("pays {:.0f}% more", reward.Value() / reward.BaseValue() * 100 - 100); }},
      {{"loose_change", "pay_day", "jackpot"}, [&] { return fmt::format("Get {} Silver", coins() - coinsBefore); }},
      {{"giant_slayer", "titan_slayer", "king_slayer"},
       [&] { return fmt::format("Deal {}% more", train.GetDamageModifierController().BossDamageBonus() * 100); }}};

  for (const Promise& promise : promises) {
    for (const std::string_view id : promise.cards) {
      const CardConfig& card = *CardLibraryInstance::Instance->GetCardById(id);
      // Must be noted before the pick, because the outcome of the coin cards is the difference
      // from this amount.
      coinsBefore = coins();
      Pick(id);
      // Leaving the garage must not grant the effect a second time. If it did, the outcome would
      // no longer match the description.
      GlobalEvents::RaiseGarageExit();
      EXPECT_THAT(card.Description(), HasSubstr(promise.outcome()));
      // Without this, the next card of the same promise would be measured on top of this one.
      CardManager::Instance->RemoveCard(card);
    }
  }
}

TEST_F(CardPromises, AnItemUpgradedByACardKeepsItsOtherCardsAndItsNeighboursHelp) {
  StartInGarage({.grid = {{Toolbox, {0, 1}, 5}, {MachineGun, {0, 2}}}});
  // The upgrade comes last, so it meets a gun that already has the effect of the other cards and
  // of the toolbox beside it.
  for (const char* id : {"heavy_rounds", "toolbox_tune_up", "field_upgrade"}) Pick(id);
  // Looked up after the picks, so this is the gun as the upgrade left it.
  ActiveItemBase& gun = *Inventory().ItemTracker().GetItem(MachineGun)->ActiveItem();
  ASSERT_EQ(gun.GetItem().MergeLevel(), 2);
  // The second pass follows a garage exit and expects the same factors, so effects applied again
  // must not pile up, which would turn 1.2 into more.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_FLOAT_EQ(Factor(gun, StatType::Attack), 1.2F);
    EXPECT_FLOAT_EQ(Factor(gun, StatType::AttackSpeed), 0.8F);
    GlobalEvents::RaiseGarageExit();
  }
}

}  // namespace
}  // namespace cinder
