/*
 * Buys and declines the game's offers as a player would, then checks what was granted, saved and
 * closed. Show puts an offer up through OfferManager, Use presses one of its buttons, and See
 * reads back what is on the screen. Start is called again in mid-test to kill and relaunch the
 * game, so that what is checked afterwards has to come from the save. The later tests deal with
 * time: how soon a popup's buttons take taps, and how long the bundle's window runs.
 */
#include "game/offers/offers_test.h"

#include "game/adverts/ads_service.h"
#include "game/core/canvases/ui_controller.h"
#include "game/core/popups/tap_grace.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/items/raid_context.h"
#include "game/offers/full_no_ads_offer_service.h"
#include "game/offers/offer_manager.h"
#include "game/offers/vip_status_service.h"

namespace cinder {
namespace {

using testing::ElementsAre;

class Offers : public OffersTest {
 protected:
  void SetUp() override { Start(); }

  // The single frame lets the popup open but leaves it inside its tap grace, which the test of
  // early taps depends on.
  void Show(PopupsName offer) {
    OfferManager::Instance->ShowOffer(offer);
    player->Frame();
  }
  // This changes the advert ticket balance, so the bundle test reads Riches before calling it.
  static void EarnReward() {
    CurrenciesController::Instance->Add(CurrencyType::ADTicket, 1);
    AdsService::Instance->TryShowRewarded("test", [](bool) {});
  }
  static bool LeavesRoomForBanner() {
    return UIController::Instance->GetCanvasParent(CanvasType::Battle)->Size().y < 1280;
  }
  /// Coins, diamonds, advert tickets and mega-chest tickets.
  std::vector<int> Riches() const {
    return {Balance(CurrencyType::Coin), Balance(CurrencyType::Premium), Balance(CurrencyType::ADTicket),
            Balance(CurrencyType::MegaChestTicket)};
  }
};

TEST_F(Offers, NoAdsEndsTheBreaksAndItsOffersButLeavesTheBanner) {
  Show(PopupsName::OfferNoAds);
  Use("OfferNoAdsPopup.acceptButton");
  EXPECT_THAT(See().popups, ElementsAre());

  // The second start drops whatever was held in memory, so the checks below prove that the
  // purchase was saved.
  Start();
  EXPECT_TRUE(AdsService::Instance->IsInterstitialOff());
  EXPECT_TRUE(LeavesRoomForBanner());
  // Neither offer has anything left to sell once the breaks are off, so asking for them opens
  // nothing.
  Show(PopupsName::OfferNoAds);
  Show(PopupsName::OfferCloneNoAds);
  EXPECT_THAT(See().popups, ElementsAre());
}

TEST_F(Offers, NoAdsWithGiftsSurvivesAKillWithItsGifts) {
  Show(PopupsName::OfferCloneNoAds);
  Use("OfferCloneNoAdsPopup.acceptButton");
  Start();
  EXPECT_TRUE(AdsService::Instance->IsInterstitialOff());
  EXPECT_THAT(Riches(), ElementsAre(1250, 0, 8, 0));
}

// The lesser offer is opened first and lies under the bundle. Accepting the bundle must leave no
// popup at all, so the one beneath has to close with it.
TEST_F(Offers, TheBundleGrantsEverythingOnceAndClosesTheLesserOffersBeneathIt) {
  Show(PopupsName::OfferCloneNoAds);
  Show(PopupsName::OfferFullNoAds);
  EXPECT_TRUE(See().Shows("+ 5,000 GOLD COINS"));
  Use("OfferFullNoAdsPopup.acceptButton");
  EXPECT_THAT(See().popups, ElementsAre());
  EXPECT_FALSE(LeavesRoomForBanner());

  Start();
  // Buying again after the restart must add nothing: the balances still equal one grant of 5000,
  // 2000, 30 and 3.
  FullNoAdsOfferService::Instance->TryPurchase();
  EXPECT_THAT(Riches(), ElementsAre(5000, 2000, 30, 3));
  EXPECT_TRUE(AdsService::Instance->IsFullNoAds());
  EXPECT_FALSE(LeavesRoomForBanner());
  // The bundle opens slot 0 and VIP opens slot 1, so both tests also check that the other slot
  // stays shut.
  EXPECT_TRUE(EquipmentSystem().IsAdSlotUnlocked(0) && !EquipmentSystem().IsAdSlotUnlocked(1));
  EXPECT_TRUE(EquipmentSystem().GetItemProgress(ItemType::BoltLacer)->IsUnlocked());
  EXPECT_TRUE(EquipmentSystem().GetItemProgress(ItemType::ReactoPulse)->IsUnlocked());
  EarnReward();
  EXPECT_THAT(See().popups, ElementsAre());
}

TEST_F(Offers, VipGrantsOnceAndSurvivesAKill) {
  Show(PopupsName::OfferVip);
  Use("OfferVipPopup.acceptButton");
  EXPECT_THAT(See().popups, ElementsAre());

  Start();
  VipStatusService::Instance->Purchase();
  EXPECT_THAT(Riches(), ElementsAre(1500, 0, 10, 3));
  EXPECT_TRUE(EquipmentSystem().IsAdSlotUnlocked(1) && !EquipmentSystem().IsAdSlotUnlocked(0));
}

// Compares the save file at each currency change with its state before the purchase. A kill
// between two payments would then leave none of the grant on disk, rather than a part that could
// be paid again or lost.
TEST_F(Offers, NoPartOfAGrantIsOnTheDiskBeforeAllOfItIs) {
  struct Grant {
    PopupsName offer;
    std::string_view key;
    int currencies;
  };
  for (const Grant& grant :
       {Grant{PopupsName::OfferCloneNoAds, "Ads.NoInterstitial", 2},
        Grant{PopupsName::OfferVip, "VipStatus.Purchased", 3}, Grant{PopupsName::OfferFullNoAds, "Ads.FullNoAds", 4}}) {
    SCOPED_TRACE(grant.key);
    Show(grant.offer);
    const Value before = SavedFile();
    // Declared inside the loop, so that a listener, which refers to this pass's before and
    // payments, does not stay on for the next offer.
    Scope watcher;
    int payments = 0;
    CurrenciesController::Instance->OnCurrencyChanged.Subscribe(watcher, [&](CurrencyType, int) {
      ++payments;
      EXPECT_EQ(SavedFile(), before);
    });
    Use(fmt::format("{}Popup.acceptButton", grant.offer));
    // The count also proves that the comparison in the listener ran. The bundle, for one, pays
    // four currencies: coins, diamonds, advert tickets and mega-chest tickets.
    EXPECT_EQ(payments, grant.currencies);
    EXPECT_TRUE(SavedFile()[grant.key].AsBool());
  }
}

TEST_F(Offers, ADoubleTapOnNoThanksDoesNotReachTheButtonBeneathIt) {
  Show(PopupsName::OfferCloneNoAds);
  // Three seconds outlast the delay before the no-thanks button can be used.
  player->Wait(3);
  const auto [x, y, width, height] = See().FindControl("OfferCloneNoAdsPopup.noThanksButton")->rect;
  const Vec2 point{x + width / 2, y + height / 2};
  player->Tap(point);
  player->Tap(point);
  player->Wait(3);
  ASSERT_EQ(See().state, "BattleState");
  // The same point, tapped once things have settled, does start the raid. Without this the test
  // would also pass if no button lay there.
  player->Tap(point);
  player->Wait(3);
  EXPECT_EQ(See().state, "RaidState") << "the start button is beneath it";
}

TEST_F(Offers, ARewardBringsTheBundleExceptInALevel) {
  RaidContext::Get().phase = RaidPhase::Level;
  EarnReward();
  EXPECT_THAT(See().popups, ElementsAre());
  RaidContext::Get().phase = RaidPhase::Garage;
  EarnReward();
  // The second reward finds the bundle already up, and the list must still hold it once.
  EarnReward();
  EXPECT_THAT(See().popups, ElementsAre("OfferFullNoAds"));
}

TEST_F(Offers, ATapThatLandsAsAnOfferPopsUpIsTakenByNothing) {
  Show(PopupsName::OfferNoAds);
  const Vec2 accept = CentreOf(See().FindControl("OfferNoAdsPopup.acceptButton")->rect);
  player->Tap(accept);
  EXPECT_THAT(See().popups, ElementsAre("OfferNoAds"));
  EXPECT_FALSE(AdsService::Instance->IsInterstitialOff());

  // The grace begins again when the no-thanks button appears, so a tap at that very moment is
  // swallowed too.
  player->Wait(OfferManager::NoThanksDelay);
  const Vec2 noThanks = CentreOf(See().FindControl("OfferNoAdsPopup.noThanksButton")->rect);
  player->Tap(noThanks);
  EXPECT_THAT(See().popups, ElementsAre("OfferNoAds")) << "nor as its other button shows up";

  player->Wait(TapGrace::Length);
  player->Tap(accept);
  EXPECT_TRUE(AdsService::Instance->IsInterstitialOff());
}

// The delay runs on real time, since the scale is 0. Covering the first offer and uncovering it
// starts its delay afresh: 2.3 seconds after VIP closes the button is still unusable, although far
// more time has passed since the offer first opened.
TEST_F(Offers, NoThanksComesLateEachTimeAnOfferIsShownEvenWhilePaused) {
  Time::SetScale(0);
  Show(PopupsName::OfferNoAds);
  player->Wait(2);
  Show(PopupsName::OfferVip);
  Use("OfferVipPopup.noThanksButton");
  player->Wait(2.3F);
  EXPECT_FALSE(See().CanUse("OfferNoAdsPopup.noThanksButton"));
  player->Wait(0.3F + TapGrace::Length);
  EXPECT_TRUE(See().CanUse("OfferNoAdsPopup.noThanksButton"));
}

TEST_F(Offers, TheBundlesWindowRestartsAtItsFirstShowingAndRenewsWhenItEnds) {
  // These four hours pass before the first showing and must not be taken off the 24.
  ComeBackAfter(TimeSpan::FromHours(4));
  Show(PopupsName::OfferFullNoAds);
  EXPECT_TRUE(See().Shows("23:59:59"));

  ComeBackAfter(TimeSpan::FromHours(4));
  Show(PopupsName::OfferFullNoAds);
  // The last digit is left out because the seconds that pass while the game starts may vary.
  EXPECT_TRUE(See().Shows("19:59:5"));

  // The offer is still open when its window runs out, and it has to start a new one rather than
  // stay at zero.
  player->MoveClock(TimeSpan::FromDays(3));
  player->Wait(1);
  EXPECT_TRUE(See().Shows("23:59:59"));

  // An expiry this far off, near the top of a 64-bit integer, must not give an endless offer: once
  // loaded, no more than 24 hours may remain.
  PutInSave("Ads.FullNoAds.State", R"({"expireAtTicks": 9000000000000000000, "timerStarted": true})");
  ComeBackAfter(TimeSpan::FromDays(1));
  EXPECT_LE(FullNoAdsOfferService::Instance->TimeRemaining(), TimeSpan::FromHours(24));
}

}  // namespace
}  // namespace cinder
