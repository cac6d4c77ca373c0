/*
 * Plays the offer of cards at a level-up, from the popup that stops time to the pick that sets it
 * going again. StartRaid has to come first, then LevelUp opens an offer, and the tests press its
 * buttons by name or hand cards straight to the reward system. Offered reads the cards on show,
 * Available the pool they are drawn from, and Owned what the inventory holds. The constructor
 * skips the tutorial, so the one test about it brings its stage back.
 */
#include "engine/ui/canvas.h"
#include "game/cards/card_library.h"
#include "game/cards/card_manager.h"
#include "game/cards/card_reward_system.h"
#include "game/cards/views/card_collection_display.h"
#include "game/cards/views/card_ui.h"
#include "game/core/global_events.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/items/raid_context.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/listening.h"
#include "support/play_test.h"

namespace cinder {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class CardOffer : public PlayTest {
 protected:
  CardOffer() { SkipTutorial(); }

  // Anything put in the save or in the options must be there before this call, which starts the
  // game.
  void StartRaid() {
    Start();
    player->Wait(3);  // for the adverts to load
    GlobalEvents::RaiseRaidStarted();
    RaidContext::Get().phase = RaidPhase::Level;
  }
  void LevelUp(int level = 5) {
    GlobalEvents::RaisePlayerLevelUp(level);
    // Gives the popup time to open before a test looks at it.
    player->Wait(0.5F);
  }

  static CardRewardSystem& Rewards() { return *Scene::Get().FindFirst<CardRewardSystem>(); }
  static const std::vector<std::string>& Owned() { return CardManager::Instance->Inventory().OwnedCardIDs(); }
  static std::vector<std::string> Offered() {
    std::vector<std::string> ids;
    for (const CardUI* view : Scene::Get().FindAll<CardUI>()) ids.push_back(view->Card()->Id());
    return ids;
  }
  static std::vector<std::string> Available() {
    std::vector<std::string> ids;
    // Asks for far more cards than there are, so the draw returns the whole pool.
    for (const CardConfig* card : Rewards().GetRandomCardsFromCache(1000)) ids.push_back(card->Id());
    return ids;
  }
};

TEST_F(CardOffer, TheGameStandsStillUntilACardIsPickedAndTwoLevelsAtOnceMakeOneOffer) {
  StartRaid();
  // No frame passes between this level-up and the next, so both fall into a single offer: one pick
  // closes the popup and time runs again.
  GlobalEvents::RaisePlayerLevelUp(4);
  LevelUp(5);
  const auto offered = Offered();
  ASSERT_EQ(offered.size(), 3U);
  EXPECT_EQ(See().timeScale, 0);

  Use("CardUI.actionButton");
  EXPECT_THAT(Owned(), ElementsAre(offered[0]));
  // The picked card leaves the pool, while those passed over may come up again.
  EXPECT_THAT(Available(), testing::AllOf(Not(Contains(offered[0])), Contains(offered[1])));
  EXPECT_FALSE(See().HasPopup("CardReward"));
  EXPECT_EQ(See().timeScale, 1);
}

TEST_F(CardOffer, ALevelUpIsHeardAsItsOfferOpensAndWhenThereIsNoneToMake) {
  options.audio = AudioOutput::Loopback;
  StartRaid();
  // With the music muted and silence awaited, whatever is measured next comes from the level-up.
  AudioMixer::Get().SetDecibels("MusicVolume", AudioMixer::Silence);
  ASSERT_TRUE(FallsSilent(*player));
  GlobalEvents::RaisePlayerLevelUp(5);
  EXPECT_GT(LoudnessOver(*player, 0.5F), 0.01F);
  EXPECT_TRUE(See().HasPopup("CardReward"));
  Use("CardUI.actionButton");

  // Takes the entire pool, so the next level-up has nothing to offer but must still be heard.
  Rewards().OnPlayerChoseCards(Rewards().GetRandomCardsFromCache(1000));  // every card is had
  player->Wait(2);
  ASSERT_TRUE(FallsSilent(*player));
  GlobalEvents::RaisePlayerLevelUp(6);
  EXPECT_GT(LoudnessOver(*player, 0.5F), 0.01F);
  EXPECT_FALSE(See().HasPopup("CardReward"));
}

TEST_F(CardOffer, OnlyCardsForEquippedItemsOfHighEnoughLevelAreDrawn) {
  PutInSave("ItemProgress_Cannon", R"({"isUnlocked": true, "upgradeLevel": 2})");
  StartRaid();
  // The cannon is saved at level 2, which admits cannon_speed but not cannon_second_shell.
  EXPECT_THAT(Available(), testing::IsSupersetOf({"sharp_rounds", "machine_gun_damage", "cannon_speed"}));
  for (const char* id : {"laser_damage", "machine_gun_critical", "cannon_second_shell"})
    EXPECT_THAT(Available(), Not(Contains(id)));
}

TEST_F(CardOffer, TheLongestRaidNeverRunsOutAndAnEmptyOfferLeavesNothingOpen) {
  // 24 offers take one card each, and three of them take two more: 24 + 6 = 30.
  constexpr size_t MostTaken = 8 * 3 + 3 * 2;  // three level-ups in each of eight levels, three of them taken whole
  StartRaid();
  // Before the last offer 29 cards may be gone, and it still has to show three: 29 + 3 = 32.
  EXPECT_GE(Available().size(), MostTaken + 2);

  Rewards().OnPlayerChoseCards(CardLibraryInstance::Instance->Library().AllCards());
  LevelUp();
  // With every card owned the popup must not open, or time would stay stopped with nothing to
  // pick.
  EXPECT_FALSE(See().HasPopup("CardReward"));
  EXPECT_EQ(See().timeScale, 1);
}

TEST_F(CardOffer, ASkippedAdvertCostsNoUseAndAWatchedOneTakesAllThree) {
  StartRaid();
  LevelUp();
  const auto offered = Offered();
  Use("CardRewardPopup.collectButton");
  SkipAdvert();
  player->Wait(3);
  // The use is counted on payment, not on pressing the button, so skipping leaves all three.
  EXPECT_TRUE(See().Shows("3/3"));
  EXPECT_THAT(Owned(), ElementsAre());

  Use("CardRewardPopup.collectButton");
  // The advert has to play to its end before the cards are handed over and the popup closes.
  ASSERT_TRUE(Await([](const Look& look) { return !look.HasPopup("CardReward"); }));
  EXPECT_EQ(Owned(), offered);
  LevelUp();
  EXPECT_TRUE(See().Shows("2/3"));
}

TEST_F(CardOffer, TenRedrawsLastARaid) {
  StartRaid();
  // Tickets pay for the redraws in place of adverts. With twice as many as needed, it is the limit
  // of ten that stops them and not a lack of tickets.
  CurrenciesController::Instance->Add(CurrencyType::ADTicket, 20);
  LevelUp();
  const auto first = Offered();
  for (int i = 0; i < 10; ++i) Use("CardRewardPopup.rerollButton");
  EXPECT_THAT(Offered(), testing::AllOf(testing::SizeIs(3), testing::Ne(first)));
  EXPECT_TRUE(See().Shows("0/10"));
  EXPECT_FALSE(See().CanUse("CardRewardPopup.rerollButton"));
  // Taking all three has its own count, which the redraws do not use up.
  EXPECT_TRUE(See().CanUse("CardRewardPopup.collectButton"));

  Use("CardUI.actionButton");
  EXPECT_EQ(See().timeScale, 1);
  // A new raid restores the ten redraws.
  GlobalEvents::RaiseRaidStarted();
  LevelUp();
  EXPECT_TRUE(See().Shows("10/10"));
}

TEST_F(CardOffer, TheTutorialAllowsOnlyTheFirstCardAndEndsWithThePick) {
  StartRaid();
  // Must follow the start, since the tutorial was marked as skipped before it.
  TutorialManager::Instance->ResetStage(TrainingStage::SelectPerk);
  LevelUp(2);
  const Look look = See();
  EXPECT_TRUE(look.HasPopup("YourTutorialPopup"));
  // Of all the controls on the screen just one may be usable, so the player cannot leave the path.
  EXPECT_EQ(std::ranges::count_if(look.controls, [](const Look::Control& control) { return control.usable; }), 1);
  const Vec2 hand = Scene::Get().FindFirst<TutorialHand>()->Position();
  EXPECT_FALSE(Scene::Get().FindFirst<CardUI>()->GetObject().WorldRect().Contains(hand)) << "it hides the card's text";

  Use("CardUI.actionButton");
  EXPECT_THAT(Owned(), ElementsAre("heavy_rounds"));
  EXPECT_THAT(See().popups, ElementsAre());
  EXPECT_TRUE(TutorialManager::Instance->IsStageComplete(TrainingStage::SelectPerk));
}

using CardStrip = EngineTest;

TEST_F(CardStrip, AnIconTellsWhatItsCardDoesWhileItIsHeld) {
  Object& canvas = Make(R"({"Canvas": {}, "children": [{"extends": "cards/views/strip"}]})");
  const auto& card = Content::Load<const CardConfig>("cards/global/jackpot");
  canvas.GetInChildren<CardCollectionDisplay>()->AddCard(card);
  player->Frame();

  // Turns the icon's place on the canvas into pixels, the unit in which touches are given.
  player->Press(CentreOf(ToPixels(Canvas::ScreenRect(canvas.GetInChildren<CardIconDisplay>()->GetObject()))));
  EXPECT_TRUE(player->TakeLook().Shows(card.Description()));
  player->Release();
  // The description is tied to the press and goes as soon as the finger lifts.
  EXPECT_FALSE(player->TakeLook().Shows(card.Description()));
}

}  // namespace
}  // namespace cinder
