/*
 * Plays the game with a local advert supply and checks who gets paid, what is shown and what
 * analytics records. SetUp starts the game and waits for adverts to load; Request then asks for a
 * rewarded one and collects the answers in results, while Story retells the events of one
 * placement. Adverts run for about three seconds, so a wait of 4 sees one through to its end.
 * Calling StartAndLetAdvertsLoad again serves as a restart that keeps what was bought.
 */
#include "engine/scene/scene.h"
#include "engine/time/timer.h"
#include "engine/ui/controls/button.h"
#include "game/adverts/ads_service.h"
#include "game/adverts/pay_with_advert.h"
#include "game/core/wallet/currencies_controller.h"
#include "services/local/local_mediation.h"
#include "support/play_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Adverts : public PlayTest {
 protected:
  void SetUp() override { StartAndLetAdvertsLoad(); }

  void StartAndLetAdvertsLoad() {
    Start();
    player->Wait(1);
  }
  // A reference into the running mediation, so a test can change what it will load or show next.
  static LocalMediation::Supply& Rewarded() {
    return Scene::Get().FindFirst<LocalMediation>()->supplies[AdFormat::Rewarded];
  }
  static bool BannerShows() { return Scene::Get().FindFirst<BannerStrip>()->GetObject().IsActive(); }
  // How far the raid screen's lower edge is raised above its parent's, which is the room kept for
  // the banner. The screen has to exist under one of the roots, since the result is used
  // unchecked.
  static float RaidScreenLift() {
    const Object* screen = nullptr;
    for (const Object* root : Scene::Get().Roots()) {
      if (screen == nullptr) screen = root->Find("Raid Canvas/Screen");
    }
    return screen->WorldRect().min.y - screen->Parent()->WorldRect().min.y;
  }
  void Request(std::string_view placement = "chest") {
    AdsService::Instance->TryShowRewarded(placement, [this](bool success) { results.push_back(success); });
  }
  /// What analytics heard of a placement: each event, with its result or its error.
  std::vector<std::string> Story(std::string_view placement = "chest") {
    player->Blur();
    std::vector<std::string> story;
    for (const Value& line : AnalyticsEvents()) {
      const Value& params = line["params"];
      if (params["placement"].AsString() != placement) continue;
      // An event carries a result or an error code; the one it lacks reads as empty, so joining
      // both yields whichever is there.
      story.push_back(line["event"].AsString() + " " + params["result"].AsString() + params["error_code"].AsString());
    }
    return story;
  }

  static constexpr const char* Available = "video_ads_available available";
  static constexpr const char* Started = "video_ads_started available";
  static constexpr const char* Watched = "video_ads_watch watched";
  static constexpr const char* Canceled = "video_ads_watch canceled";

  Scope owner;
  std::vector<bool> results;
};

TEST_F(Adverts, WatchedToItsEndAnAdvertPaysWhileTheGameStandsStill) {
  Time::SetScale(0.5F);
  bool gameMoved = false;
  // Unscaled time ignores the scale but not a suspension, so this timer shows that the game is
  // held still and not merely slowed down.
  After(
      owner, 0.1F, [&] { gameMoved = true; }, Clock::Unscaled);
  Request();
  player->Wait(2.9F);
  EXPECT_TRUE(See().advert);
  EXPECT_FALSE(gameMoved);
  EXPECT_THAT(results, IsEmpty());
  // While the advert is up, its own skip button is the one control that can be used.
  for (const auto& control : See().controls) EXPECT_EQ(control.usable, control.name == "AdvertScreen.skipButton");

  player->Wait(0.4F);
  EXPECT_FALSE(See().advert);
  EXPECT_TRUE(gameMoved);
  // The scale from before the advert must survive it, rather than being reset to 1.
  EXPECT_EQ(Time::Scale(), 0.5F);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_THAT(Story(), ElementsAre(Available, Started, Watched));
}

TEST_F(Adverts, ASkippedAdvertPaysNothing) {
  Request("");
  SkipAdvert();
  EXPECT_FALSE(See().advert);
  // Outlasts the full length of the advert, to show that no second answer arrives after the skip.
  player->Wait(4);
  EXPECT_THAT(results, ElementsAre(false));
  // A request without a placement is reported under this name.
  EXPECT_THAT(Story("reward_auto"), ElementsAre(Available, Started, Canceled));
}

TEST_F(Adverts, TicketsPayInPlaceOfAdvertsWhileTheyLast) {
  CurrenciesController::Instance->SetAmount(CurrencyType::ADTicket, 2);
  Request();
  Request();
  // Both answers are there with no time having passed, and no advert events are recorded. The
  // third request finds no ticket left and shows an advert.
  EXPECT_THAT(results, ElementsAre(true, true));
  EXPECT_EQ(CurrenciesController::Instance->GetAmount(CurrencyType::ADTicket), 0);
  EXPECT_THAT(Story(), IsEmpty());
  Request();
  EXPECT_TRUE(See().advert);
}

TEST_F(Adverts, WithNothingLoadedTheAnswerIsNoAtOnce) {
  // The advert already loaded serves the "earlier" request; the error strikes the load that
  // follows, leaving nothing for the next one.
  Rewarded().loadErrors = {MediationErrorCode::NothingToShow};
  Request("earlier");
  player->Wait(4);
  int failures = 0;
  AdsService::Instance->OnRewardedFail.Subscribe(owner, [&] { ++failures; });
  Request();
  EXPECT_THAT(results, ElementsAre(true, false));
  player->Wait(5);
  // Still two answers after the wait: the refusal is final and is not followed by a late payment.
  EXPECT_EQ(results.size(), 2);
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(Story(), IsEmpty());
}

TEST_F(Adverts, AFailedDisplayIsTriedAgainOnlyIfThatCanHelp) {
  using enum MediationErrorCode;
  const struct {
    MediationErrorCode error;
    bool hasSpare;
    bool triedAgain;
  } cases[] = {
      {BrokenAdvert, false, false}, {BrokenAdvert, true, true}, {ScreenTaken, true, false}, {NoScreen, true, false}};

  for (const auto& [error, hasSpare, triedAgain] : cases) {
    const std::string placement = fmt::format("{} {}", error, hasSpare);
    SCOPED_TRACE(placement);
    results.clear();
    // Replaces the whole supply, so no error or spare is left over from the previous case.
    Rewarded() = {.displayErrors = {error}, .hasSpare = hasSpare};
    Request(placement);
    player->Wait(4);

    // A second attempt ends in payment, so the answer equals triedAgain. Only a broken advert with
    // a spare at hand gets one; trouble with the screen would meet the spare as well.
    EXPECT_THAT(results, ElementsAre(triedAgain));
    const std::string report = "ad_display_error " + NameOf(error);
    if (triedAgain) {
      EXPECT_THAT(Story(placement), ElementsAre(Available, Started, report, "video_ads_available waited", Watched));
    } else {
      EXPECT_THAT(Story(placement), ElementsAre(Available, Started, report, Canceled));
    }
  }
}

TEST_F(Adverts, PayingTurnsButtonsOffMeanwhileAndDropsTheAnswerToWhoeverHasGone) {
  Button* on = Make(R"({"Button": {}})").Get<Button>();
  Button* off = Make(R"({"Button": {"interactable": false}})").Get<Button>();
  const auto pay = [&] {
    PayWithAdvert(
        owner, "chest", {on, off}, [this] { results.push_back(true); }, [this] { results.push_back(false); });
  };
  pay();
  EXPECT_FALSE(on->IsInteractable());
  SkipAdvert();
  EXPECT_TRUE(on->IsInteractable());
  // Just the buttons that were on beforehand are turned on again; one that was off stays off.
  EXPECT_FALSE(off->IsInteractable());

  player->Wait(1);
  pay();
  player->Wait(4);
  pay();
  // Ends the asker and destroys a button while the advert is still running. The answer must then
  // reach neither the callbacks nor the dead button, so the third payment leaves no result.
  owner.End();
  on->GetObject().Destroy();
  player->Wait(4);
  EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(Adverts, NoAdsEndsInterstitialsAndFullNoAdsTheBannerAndItsSpaceToo) {
  EXPECT_TRUE(AdsService::Instance->IsInterstitialReady());
  AdsService::Instance->PurchaseNoAds();
  EXPECT_FALSE(AdsService::Instance->IsInterstitialReady());
  // Purchases have to hold after a restart too.
  StartAndLetAdvertsLoad();
  EXPECT_FALSE(AdsService::Instance->IsInterstitialReady());
  EXPECT_TRUE(BannerShows());
  EXPECT_NEAR(RaidScreenLift(), 100, 0.01F);

  AdsService::Instance->PurchaseFullNoAds();
  // Checked right after the purchase and once more after a restart: the strip is hidden and the
  // 100 units it took are given back.
  for (const bool restarted : {false, true}) {
    if (restarted) StartAndLetAdvertsLoad();
    EXPECT_FALSE(BannerShows());
    EXPECT_NEAR(RaidScreenLift(), 0, 0.01F);
  }
  // Rewarded adverts are asked for by the player and keep working after either purchase.
  Request();
  player->Wait(4);
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Adverts, TheStubProviderPaysAtOnceAndANullOneIsRefused) {
  AdsService::Instance->SetProvider(std::make_unique<StubAdProvider>());
  EXPECT_THROW(AdsService::Instance->SetProvider(nullptr), std::invalid_argument);
  AdsService::Initialize(false);
  Request();
  // No time passes between the request and its answer.
  EXPECT_THAT(results, ElementsAre(true));
}

}  // namespace
}  // namespace cinder
