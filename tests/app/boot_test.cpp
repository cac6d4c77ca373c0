/*
 * Boots the whole game under a simulated player and checks that it ends up running when adverts
 * come on time, late or never, and when the save file or data folder is unusable. A test that must
 * change something before the boot turns `options.boot` off, launches, makes its change and then
 * calls `BootGame`. Expected error lines are collected with `TakeErrors`.
 */
#include "app/boot/first_scene_loader.h"
#include "app/boot/system_initializer.h"
#include "app/game.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "platform/files.h"
#include "publisher/adverts/ads_manager.h"
#include "publisher/kestrune_custom_settings.h"
#include "services/local/local_device_services.h"
#include "services/local/local_mediation.h"
#include "support/play_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Boot = PlayTest;

TEST_F(Boot, RunsAStepAFrameAndAddsNoWaitOfItsOwn) {
  Launch();
  const FirstSceneLoader& loader = *Scene::Get().FindFirst<FirstSceneLoader>();
  const Object& screen = *loader.GetObject().Find("Loading Screen");
  EXPECT_TRUE(See().Shows("Connecting to FaceSpace..."));
  player->Frame();
  EXPECT_TRUE(See().Shows("Waking up the ad bots..."));
  ASSERT_TRUE(player->WaitUntil(Kestrune::AdsManager::Ready, 1));

  std::vector<std::string> frames;
  // Takes one sample a frame. The limit of 60 makes a loader that never finishes fail the
  // comparison below instead of hanging the test.
  for (player->Frame(); !loader.IsFinished() && frames.size() < 60; player->Frame()) {
    frames.push_back(fmt::format("{:.2f} {}", screen.GetInChildren<Slider>()->GetValue(),
                                 screen.Find("Status")->Get<Label>()->Text()));
  }
  // A step that waited would appear twice here. From 0.35 on, each step adds a sixth of the
  // remaining 0.65, about 0.108, so 0.458 reads as 0.46.
  EXPECT_THAT(frames, ElementsAre("0.20 Scooping up pixel crumbs...", "0.35 Summoning the singleton squad...",
                                  "0.46 Tick-tocking save gnomes awake...", "0.57 Rounding up rebellious modules...",
                                  "0.68 Conjuring shiny ad banners...", "0.78 Polishing UI until it sparkles...",
                                  "0.89 Mixing up gameplay stew..."));

  // Starts the advert flow a second time, after the game has already booted.
  Kestrune::AdsManager::StartInitializationFlow();
  player->Wait(1);
  EXPECT_EQ(Scene::Get().FindAll<SystemInitializer>().size(), 1U)
      << "a second notice from the advert layer boots nothing";
}

TEST_F(Boot, GoesOnWithoutAdvertsWhenTheMediationServiceNeverStarts) {
  options.boot = false;
  Launch();
  // Has to come between `Launch` and `BootGame`, so that the key is already empty when the advert
  // layer reads it.
  Content::Load<Kestrune::KestruneCustomSettings>("publisher/settings/KestruneCustomSettings").sdkKey.clear();
  BootGame();
  const FirstSceneLoader& loader = *Scene::Get().FindFirst<FirstSceneLoader>();
  player->Wait(2);
  EXPECT_FALSE(loader.IsFinished()) << "a slow start is given time";
  // The loader is still waiting at 2 seconds and must give up on adverts within 10 more.
  ASSERT_TRUE(player->WaitUntil([&loader] { return loader.IsFinished(); }, 10));
  EXPECT_FALSE(Kestrune::AdsManager::Ready());
  EXPECT_THAT(TakeErrors(), ElementsAre("[Kestrune] Cant init SDK with a null SDK key!"));
  EXPECT_TRUE(Logged("without adverts"));
}

TEST_F(Boot, AMediationServiceThatStartsAfterTheGameHasGoneOnBringsItsAdvertsThen) {
  SkipTutorial();
  // With interstitials off, the advert seen below is the one the refresh button asked for.
  SwitchOffInterstitials();
  options.boot = false;
  Launch();
  BootGame();
  // The delay is read when the service is started, so it must be set before the boot gets that
  // far. At 8 seconds it exceeds the 7 the loader has to finish alone, and falls within the 3
  // allowed after that.
  Scene::Get().FindFirst<LocalMediation>()->startDelay = 8;
  const FirstSceneLoader& loader = *Scene::Get().FindFirst<FirstSceneLoader>();
  ASSERT_TRUE(player->WaitUntil([&loader] { return loader.IsFinished(); }, 7));
  EXPECT_FALSE(Kestrune::AdsManager::Ready());
  ASSERT_TRUE(player->WaitUntil(Kestrune::AdsManager::Ready, 3));

  Use("MenuButtonHandler.startRaidButton");
  Use("RaidUIHandler.adRefreshEquipButton");
  player->Wait(0.5F);
  EXPECT_TRUE(See().advert);
  WatchAdvert();
  EXPECT_FALSE(See().advert);
  // The late start must not boot the game's systems a second time.
  EXPECT_EQ(Scene::Get().FindAll<SystemInitializer>().size(), 1U);
  EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(Boot, AWreckedSaveFileStillGivesARunningGame) {
  // The text breaks off inside `true`, so it is not valid JSON.
  ASSERT_TRUE(platform::WriteFileDurably(dataFolder / "SaveFile.es3", R"({"Init": tr)"));
  Start();
  player->Wait(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
}

TEST_F(Boot, ADataFolderThatCannotBeWrittenStillGivesARunningGame) {
  ASSERT_TRUE(platform::WriteFileDurably(dataFolder / "file", ""));
  // `file` is an ordinary file, so no folder can be created beneath it and every write there
  // fails.
  options.host.dataFolder = dataFolder / "file/data";
  Start();
  player->Wait(2);
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("could not be saved")));
}

TEST_F(Boot, ActivatesTheSocialKitAndHoldsTheGameStillBeneathItsScreens) {
  Launch();
  const Ref<LocalSocialSdk> social = Scene::Get().FindFirst<LocalSocialSdk>();
  player->Frame();
  EXPECT_TRUE(social->IsAppActive());
  // The network's screens now cover the game, which must stop its clock until they leave.
  social->SetGameShown(false);
  EXPECT_EQ(See().timeScale, 0);
  social->SetGameShown(true);
  EXPECT_EQ(See().timeScale, 1);
}

}  // namespace
}  // namespace cinder
