/*
 * Checks the coffee break popup: when it may appear, what it pays, and that whoever asked for it
 * can go on afterwards. Each request passes a callback that adds to a counter, so the tests can
 * tell a break that is still open from one that has ended. The popups are used through the screen,
 * as a player would, and the coin balance shows the result.
 */
#include "game/adverts/ads_service.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/items/raid_context.h"
#include "game/offers/interstitial_manager.h"
#include "game/offers/offer_manager.h"
#include "game/offers/offers_test.h"
#include "game/tutorial/tutorial_manager.h"

namespace cinder {
namespace {

using testing::ElementsAre;

constexpr std::string_view Claim = "InterstitialCoffeeBreakPopup.claimButton";

class CoffeeBreak : public OffersTest {
 protected:
  void SetUp() override { Start(); }

  // Returns whether the popup is open. When the break is not allowed, the callback runs within
  // TryShow.
  bool AskForBreak() {
    InterstitialManager::Instance->TryShow([this] { ++finished; });
    return See().HasPopup("InterstitialCoffeeBreak");
  }
  // Waits past the cooldown first. A failed ASSERT leaves only this helper, so the calling test
  // carries on after it.
  void TakeBreak() {
    player->Wait(InterstitialManager::Instance->Cooldown() + 1);
    ASSERT_TRUE(AskForBreak());
    Use(Claim);
  }

  int finished = 0;
};

TEST_F(CoffeeBreak, TheGateLetsTheCallerGoOnAtOnceWhileItIsShut) {
  player->Wait(55);
  EXPECT_FALSE(AskForBreak()) << "the first minute";

  RaidContext::Get().phase = RaidPhase::Level;
  CurrenciesController::Instance->Add(CurrencyType::ADTicket, 1);
  AdsService::Instance->TryShowRewarded("test", [](bool) {});
  // By now 110 seconds have passed since the start, so only the recent reward can keep the gate
  // shut.
  player->Wait(55);
  EXPECT_FALSE(AskForBreak()) << "a minute after a reward";

  // Ten more seconds make 65 since the reward, so the wait is no longer what shuts the gate and
  // the tutorial alone is tested.
  player->Wait(10);
  TutorialManager::Instance->ResetStage(TrainingStage::Chapter2Unlock);
  EXPECT_FALSE(AskForBreak()) << "the tutorial";

  TutorialManager::Instance->CompleteStage(TrainingStage::Chapter2Unlock);
  AdsService::Instance->PurchaseNoAds();
  EXPECT_FALSE(AskForBreak()) << "no-ads";
  EXPECT_EQ(finished, 4);
}

TEST_F(CoffeeBreak, ComingBackToTheLobbyBringsOneThatPaysOnceAndOnlyAfterItsAdvert) {
  player->Wait(InterstitialManager::Instance->Cooldown() + 1);
  ReturnToLobby();
  ASSERT_TRUE(AwaitPopup("InterstitialCoffeeBreak", 1));
  // With game time stopped, the advert and the button must still arrive, so the popup cannot
  // depend on scaled time.
  Time::SetScale(0);
  player->Tap({30, 200});
  EXPECT_EQ(Balance(CurrencyType::Coin), 0);

  ASSERT_TRUE(Await([](const Look& look) { return look.advert; }, 1.5F));
  ASSERT_TRUE(Await([](const Look& look) { return look.CanUse(Claim); }));
  // The second tap must add nothing: the balance is 50 and not 100.
  player->Tap({30, 200});
  player->Tap({30, 200});
  EXPECT_EQ(Balance(CurrencyType::Coin), 50);
}

TEST_F(CoffeeBreak, TheGarageBeginsWithOneThatIsDue) {
  player->Wait(InterstitialManager::Instance->Cooldown() + 1);
  Use("MenuButtonHandler.startRaidButton");
  ASSERT_TRUE(AwaitPopup("InterstitialCoffeeBreak", 5));
  EXPECT_EQ(See().phase, "Garage");
  Use(Claim);
  EXPECT_EQ(Balance(CurrencyType::Coin), 50);
}

TEST_F(CoffeeBreak, TheFirstAndEveryFifthAreFollowedByOffers) {
  TakeBreak();
  EXPECT_THAT(See().popups, ElementsAre("OfferNoAds", "OfferFullNoAds"));
  // The last popup in the list lies on top, so it is closed first.
  Use("OfferFullNoAdsPopup.noThanksButton");
  Use("OfferNoAdsPopup.noThanksButton");
  // Breaks 2, 3 and 4 bring no offers; the fifth, after the loop, does.
  for (int breaks = 2; breaks < 5; ++breaks) {
    TakeBreak();
    EXPECT_THAT(See().popups, ElementsAre());
  }
  TakeBreak();
  EXPECT_THAT(See().popups, ElementsAre("OfferCloneNoAds"));
  EXPECT_EQ(finished, 5);
}

TEST_F(CoffeeBreak, ARefusedOrAbandonedBreakStillLetsEachCallerGoOn) {
  player->Wait(InterstitialManager::Instance->Cooldown() + 1);
  ASSERT_TRUE(AskForBreak());
  AskForBreak();
  // Only the refused request has gone on so far; the first one's callback waits for its own popup
  // to end.
  EXPECT_EQ(finished, 1) << "the factory refuses a second";

  // Buying no-ads closes the open break, which runs the remaining callback but pays no coins.
  AdsService::Instance->PurchaseNoAds();
  player->Wait(1.1F);
  EXPECT_THAT(See().popups, ElementsAre());
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(Balance(CurrencyType::Coin), 0);
}

TEST_F(CoffeeBreak, BeingCoveredAfterItsAdvertDoesNotCostTheCoins) {
  player->Wait(InterstitialManager::Instance->Cooldown() + 1);
  AskForBreak();
  ASSERT_TRUE(Await([](const Look& look) { return look.CanUse(Claim); }));
  // Shown over the break once its claim button is ready; after it closes, the claim must still be
  // there and pay.
  OfferManager::Instance->ShowOffer(PopupsName::OfferVip);
  Use("OfferVipPopup.noThanksButton");
  player->Wait(3);
  Use(Claim);
  EXPECT_EQ(Balance(CurrencyType::Coin), 50);
}

}  // namespace
}  // namespace cinder
