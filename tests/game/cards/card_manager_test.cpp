/*
 * Checks how the card manager hands picked cards to its listeners and takes them back. A Holder
 * registers itself on construction, applies what it receives to an attack of 100 and notes the
 * ids, so both the effect and the number of deliveries can be seen. Cards are picked through the
 * manager and raid events are raised globally. The fixture creates the manager before any Holder
 * exists, which the Holder's constructor relies on.
 */
#include "game/cards/card_manager.h"

#include "game/cards/card_library.h"
#include "game/core/global_events.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;

/// Takes every card, and has an attack of 100.
struct Holder : Trackable, ICardListener {
  Holder() { CardManager::Instance->RegisterListener(this); }

  bool CanAcceptCard(const CardConfig& /*card*/) const override { return true; }
  void ApplyCard(const CardConfig& card) override {
    cards.Apply(card, stats);
    received.push_back(card.Id());
    // Runs last, when the card is already applied and noted, because the hook may change the set
    // of listeners.
    if (onApply) onApply();
  }
  void RemoveCard(const CardConfig& card) override { cards.Remove(card); }
  float Attack() const { return stats.at(StatType::Attack).Value(); }

  StatMap stats{{StatType::Attack, Stat(100)}};
  AppliedCards cards;
  std::vector<std::string> received;
  std::function<void()> onApply;
};

class Cards : public EngineTest {
 protected:
  Cards() { manager.Initialize(); }

  static const CardLibrary& Library() { return CardLibraryInstance::Instance->Library(); }
  void Pick(std::string_view id) { manager.ApplyCard(*Library().GetCardById(id)); }

  // Members are initialised before the constructor's body, so the manager exists when Initialize
  // is called on it.
  CardManager& manager = *Make(R"({"extends": "cards/system/manager", "CardRewardSystem": null})").Get<CardManager>();
};

TEST_F(Cards, LeavingTheGarageGivesNewcomersTheCardsAndNobodyGetsThemTwice) {
  Holder veteran;
  Pick("heavy_rounds");
  Pick("laser_length");
  Pick("pay_day");
  Holder newcomer;
  GlobalEvents::RaiseGarageExit();
  // Raised twice on purpose: the second exit must not add heavy_rounds again, which would make 140
  // and not 120.
  GlobalEvents::RaiseGarageExit();

  for (const Holder* holder : {&veteran, &newcomer}) {
    EXPECT_FLOAT_EQ(holder->Attack(), 120);
    EXPECT_EQ(holder->cards.Count(CardEffectType::LaserTurret_ExtendedLength), 1);
  }
  EXPECT_THAT(veteran.received, testing::Contains("pay_day").Times(1));
  // A one-off is paid when it is picked and not passed on to those who arrive later.
  EXPECT_THAT(newcomer.received, testing::Not(testing::Contains("pay_day")));
}

TEST_F(Cards, TheRaidsEndTakesOffAllThatACardAddedEvenIfItWasPickedTwice) {
  Holder holder;
  Pick("heavy_rounds");
  Pick("heavy_rounds");
  // Each pick adds 20, hence 140, though the id is owned just once. Ending the raid has to take
  // off both.
  EXPECT_FLOAT_EQ(holder.Attack(), 140);
  EXPECT_THAT(manager.Inventory().OwnedCardIDs(), ElementsAre("heavy_rounds"));

  GlobalEvents::RaiseRaidEnded();
  EXPECT_FLOAT_EQ(holder.Attack(), 100);
  EXPECT_THAT(manager.Inventory().OwnedCardIDs(), ElementsAre());
}

TEST_F(Cards, AResumedRaidOwnsItsCardsWithoutPayingTheOneOffsAgain) {
  Holder holder;
  manager.LoadCards({"jackpot", "no_such_card", "sharp_rounds", "sharp_rounds"});
  // The unknown id is skipped and the repeated one counts once. The jackpot is owned again but not
  // applied, as its reward was paid when it was picked.
  EXPECT_THAT(manager.Inventory().OwnedCardIDs(), ElementsAre("jackpot", "sharp_rounds"));
  EXPECT_THAT(holder.received, ElementsAre("sharp_rounds"));
}

TEST_F(Cards, ACardMayReplaceAListenerWhileItIsBeingApplied) {
  Holder upgrader;
  auto item = std::make_unique<Holder>();
  Holder last;
  // Makes a new listener and then destroys the old one while the manager is still going through
  // its list. The new one must not get the current card, and the one after it must not be passed
  // over.
  upgrader.onApply = [&] { item = std::make_unique<Holder>(); };
  Pick("field_upgrade");
  EXPECT_THAT(item->received, ElementsAre());
  EXPECT_THAT(last.received, ElementsAre("field_upgrade"));
}

TEST_F(Cards, TheLibraryUsesEveryEffectAndHasCardsForEveryActiveItem) {
  for (const CardEffectType effect : MembersOf<CardEffectType>()) {
    EXPECT_GT(std::ranges::count(Library().AllCards(), effect, &CardConfig::CustomEffect), 0) << NameOf(effect);
  }
  for (const ItemType type : MembersOf<ItemType>()) {
    // Relies on the order of the enum: everything from UnlockSlotOne onwards is left out, as is
    // the money bag.
    if (type == ItemType::MoneyBag || type >= ItemType::UnlockSlotOne) continue;
    EXPECT_TRUE(std::ranges::any_of(Library().ItemSpecificCards(), [type](const CardConfig* card) {
      // A level of at most 1 means that an item has something to offer before any upgrade.
      return card->TargetItemType() == type && card->RequiredItemLevel() <= 1;
    })) << NameOf(type);
  }
}

}  // namespace
}  // namespace cinder
