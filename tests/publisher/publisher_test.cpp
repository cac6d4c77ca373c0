#include "engine/content/json.h"
#include "publisher/adverts/ads_manager.h"
#include "publisher/analytics/analytics_manager.h"
#include "publisher/kestrune_custom_settings.h"
#include "services/local/local_mediation.h"
#include "support/loopback_server.h"
#include "support/play_test.h"

namespace cinder::Kestrune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The publisher's layers on the local services, without the game.
class Publisher : public PlayTest {
 protected:
  Publisher() { Create(); }

  /// Nothing has started until the first frame.
  void Create() {
    options.boot = false;
    Launch();
    // A test may call Create again after changing the options, so the pointer is fetched anew each
    // time.
    mediation = Make("services/stand_ins/all").Get<LocalMediation>();
    Make("publisher/managers/all");
  }
  static KestruneCustomSettings& Settings() {
    return Content::Load<KestruneCustomSettings>("publisher/settings/KestruneCustomSettings");
  }
  // Each answer is appended, so the list shows how often a callback ran as well as what it was
  // told. An advert that is never answered leaves it empty.
  AdsManager::FinishCallback Note() {
    return [this](bool success) { results.push_back(success); };
  }
  EResultCode ShowRewarded() { return AdsManager::ShowRewarded(owner, Note(), "chest"); }
  EResultCode ShowInter() { return AdsManager::ShowInter(owner, Note(), "break"); }
  std::vector<std::string> Reported(std::string_view event) {
    // Events wait in a buffer until they are flushed or focus is lost, so without this the latest
    // ones would be missing from the result.
    player->Blur();
    std::vector<std::string> reports;
    for (const Value& line : AnalyticsEvents()) {
      if (line["event"].AsString() == event) reports.push_back(ToJson(line["params"]));
    }
    return reports;
  }

  LocalMediation* mediation = nullptr;
  // Show calls are tied to this scope. Ending it before an advert finishes withholds the answer.
  Scope owner;
  std::vector<bool> results;
};

TEST_F(Publisher, StartedTwiceItStillReportsEachStepOnceAndLogsNoKey) {
  AdsManager::StartInitializationFlow();
  AdsManager::StartInitializationFlow();
  // Starting up takes frames and none has run yet, so both show calls must be refused at once
  // instead of being queued.
  EXPECT_FALSE(AdsManager::Ready());
  EXPECT_EQ(ShowRewarded(), EResultCode::NOT_LOADED);
  EXPECT_EQ(ShowInter(), EResultCode::NOT_LOADED);

  player->Wait(1);
  AdsManager::ToggleBanner(true);
  for (const char* step : {"video_ads_available", "video_ads_started", "video_ads_watch"}) {
    // ElementsAre with a single matcher fails on two reports as well as on none, which is how a
    // doubled start would show.
    EXPECT_THAT(Reported(step), ElementsAre(HasSubstr(R"("ad_type":"banner")"))) << step;
  }
  EXPECT_FALSE(Logged(Settings().sdkKey));
  EXPECT_FALSE(Logged(Settings().attributionDeveloperKey));
}

TEST_F(Publisher, InterstitialsWaitOutTheCooldownOfAnyAdvertAndCanBeCancelled) {
  player->Wait(1);
  ASSERT_EQ(ShowRewarded(), EResultCode::OK);
  // The rewarded advert holds back the interstitial too: it is refused 32 seconds after the
  // rewarded one was shown and accepted at 34.
  player->Wait(3 + 29);
  EXPECT_EQ(ShowInter(), EResultCode::ON_COOLDOWN);
  player->Wait(2);
  EXPECT_EQ(ShowInter(), EResultCode::OK);
  SkipAdvert();
  // The interstitial that was skipped also answers true.
  EXPECT_THAT(results, ElementsAre(true, true));

  player->Wait(1);
  // So soon after an interstitial none counts as loaded, yet the forced call below still succeeds.
  // It gets past this as well as the cancellation.
  EXPECT_FALSE(AdsManager::HasLoadedAd(EAdType::INTER));
  AdsManager::CancelAllAds(true, false);
  EXPECT_EQ(ShowInter(), EResultCode::ADS_FREE);
  EXPECT_EQ(AdsManager::ShowInterForced(owner, Note(), "break"), EResultCode::OK);
}

TEST_F(Publisher, AFailedLoadIsTriedAgainAfterThreeSecondsEvenWhileTheGameIsPaused) {
  // The list holds one error, so the first load fails and the retry finds an advert.
  mediation->supplies[AdFormat::Rewarded].loadErrors = {MediationErrorCode::NothingToShow};
  // With game time stopped, the retry can only come if its delay runs on unscaled time.
  Time::SetScale(0);
  player->Wait(3);
  EXPECT_FALSE(AdsManager::HasLoadedAd(EAdType::REWARDED));
  player->Wait(1);
  EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::REWARDED));
}

TEST_F(Publisher, ASecondRequestDoesNotRobTheFirstOfItsAnswer) {
  player->Wait(1);
  ASSERT_EQ(ShowRewarded(), EResultCode::OK);
  // The second request brings an empty callback. Had it replaced the first one, results would stay
  // empty.
  EXPECT_EQ(AdsManager::ShowInter(owner, {}, "break"), EResultCode::ERROR);
  player->Wait(4);
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Publisher, AnAdvertWhoseOwnerIsGoneIsReportedButNotAnswered) {
  player->Wait(1);
  ShowRewarded();
  owner.End();
  player->Wait(4);
  EXPECT_THAT(results, IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("[Kestrune] Ads Instigator was destroyed or nulled"));
  EXPECT_THAT(Reported("video_ads_watch"), ElementsAre(HasSubstr("watched")));
}

TEST_F(Publisher, RevenueGoesToAttributionAndIfAboveZeroToImpressions) {
  // A banner that earns nothing must still appear in ad_revenue but not in ad_impression, while
  // the 0.5 of the rewarded advert must appear in both.
  mediation->supplies[AdFormat::Banner].revenue = 0;
  mediation->supplies[AdFormat::Rewarded].revenue = 0.5;
  player->Wait(1);
  AdsManager::ToggleBanner(true);
  ShowRewarded();
  EXPECT_THAT(Reported("ad_revenue"), ElementsAre(HasSubstr("Banner"), HasSubstr(R"("currency":"USD","revenue":0.5)")));
  EXPECT_THAT(Reported("ad_impression"),
              ElementsAre(R"({"ad_platform":"LocalMediation","ad_source":"Simulated","ad_unit_name":"local-rewarded",)"
                          R"("ad_format":"Rewarded","value":0.5,"currency":"USD"})"));
}

TEST_F(Publisher, AnEventIsWrittenAtOnceOnlyIfItsSenderAsks) {
  using KestruneAnalytics::AnalyticsManager;
  AnalyticsManager::CustomEvent("waits");
  EXPECT_THAT(AnalyticsEvents(), IsEmpty());
  // Writing at once empties the whole buffer, so the event that was waiting goes out too, ahead of
  // this one.
  AnalyticsManager::CustomEvent("goes", Value::Map({{"chapter", 2}}), true);
  EXPECT_THAT(AnalyticsEvents(), ElementsAre(ParseJson(R"({"event": "waits", "params": {}})"),
                                             ParseJson(R"({"event": "goes", "params": {"chapter": 2}})")));
}

TEST_F(Publisher, WithNothingLoadedTheConnectionIsProbed) {
  // The constructor has already launched with the old options, so going online takes a second
  // Create.
  options.host.online = true;
  Create();
  // With rewarded adverts switched off the request finds nothing loaded, which is what sets off
  // the probe.
  Settings().bUseRewardeds = false;
  for (const auto& [status, connected] : {std::pair{"500 Broken", false}, {"200 OK", true}}) {
    LoopbackServer server;
    Settings().probeAddress = server.Url();
    EXPECT_EQ(ShowRewarded(), EResultCode::NOT_LOADED);
    // The server is answered from this same thread, so answering, sleeping a millisecond and
    // running a frame take turns. After 3000 turns, at least three seconds, the loop gives up.
    for (int frame = 0; frame < 3000 && AdsManager::Instance().HasInternet() != connected; ++frame) {
      server.Answer(status);
      usleep(1000);
      player->Frame();
    }
    EXPECT_EQ(AdsManager::Instance().HasInternet(), connected) << status;
  }
}

TEST_F(Publisher, AGameThatMayNotGoOnlineSendsNoProbe) {
  LoopbackServer server;
  Settings().probeAddress = server.Url();
  ShowRewarded();
  player->Wait(1);
  server.Answer("200 OK");
  EXPECT_EQ(server.Request(), "");
  EXPECT_FALSE(AdsManager::Instance().HasInternet());
}

TEST_F(Publisher, ConsentCanBeChangedOnlyWhereItIsAskedFor) {
  player->Wait(1);
  Object& canvas = Make(R"({"Canvas": {}, "children": [{"extends": "publisher/managers/consent_button"}]})");
  player->Frame();
  EXPECT_THAT(See().controls, IsEmpty());

  mediation->region = ConsentRegion::Gdpr;
  // The region changed after the button was enabled, so the canvas is switched off and on to make
  // the button decide again whether to show.
  canvas.SetActive(false);
  canvas.SetActive(true);
  Use("ConsentSettingsButton.button");
  Use("ConsentDialog.declineButton");
  EXPECT_EQ(mediation->Consent(), false);
}

TEST_F(Publisher, AMissingKeyOrAdUnitIsAnErrorAndNeverReady) {
  // The ID is cleared before the first frame, when startup has yet to read it. Interstitials must
  // load regardless.
  Settings().RewardedID.clear();
  player->Wait(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("[Kestrune] Rewarded ID in Settings is Empty!"));
  EXPECT_FALSE(AdsManager::HasLoadedAd(EAdType::REWARDED));
  EXPECT_TRUE(AdsManager::HasLoadedAd(EAdType::INTER));

  Create();
  Settings().sdkKey.clear();
  player->Wait(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("[Kestrune] Cant init SDK with a null SDK key!"));
  EXPECT_FALSE(AdsManager::Ready());
}

}  // namespace
}  // namespace cinder::Kestrune
