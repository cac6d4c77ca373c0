#include "app/boot/first_scene_loader.h"

#include <array>

#include "app/boot/system_initializer.h"
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "game/core/game_logger.h"
#include "publisher/adverts/ads_manager.h"
#include "services/social.h"

namespace cinder {
namespace {

struct BootStep {
  std::string_view status;
  void (SystemInitializer::*execute)();
};

// A service may rely only on those of earlier steps.
constexpr std::array<BootStep, 6> BootSteps{{
    {"Summoning the singleton squad...", &SystemInitializer::Initialize},
    {"Tick-tocking save gnomes awake...", &SystemInitializer::InitializeSave},
    {"Rounding up rebellious modules...", &SystemInitializer::InitializeModules},
    {"Conjuring shiny ad banners...", &SystemInitializer::InitializeAds},
    {"Polishing UI until it sparkles...", &SystemInitializer::InitializeUI},
    {"Mixing up gameplay stew...", &SystemInitializer::InitializeBaseGame},
}};

constexpr float AdvertsReadyProgress = 0.2F;
constexpr float GameRootProgress = 0.35F;

void HandleSocialSdkStarted() {
  if (ISocialSdk::Instance->IsInitialized()) {
    ISocialSdk::Instance->ActivateApp();
    GameLogger::Log("Социальный SDK успешно инициализирован.");
  } else {
    GameLogger::LogError("Не удалось инициализировать социальный SDK.");
  }
}

}  // namespace

void FirstSceneLoader::Describe(Fields& fields) {
  fields.Required("gameRootPrefab", gameRootPrefab);
  fields.Required("firstSceneCamera", firstSceneCamera);
  fields.Required("loadingScreen", loadingScreen);
  fields.Required("loadingSlider", loadingSlider);
  fields.Required("loadingStatusText", loadingStatusText);
  fields("advertsWait", advertsWait);
}

// Not `OnCreate`: the services of the same scene come to be in theirs.
void FirstSceneLoader::OnEnable() {
  loadingScreen->SetActive(true);
  ShowProgress(0, "Connecting to FaceSpace...");
  ConnectSocialSdk();
}

void FirstSceneLoader::OnStart() {
  Signal<>& advertsStarted = Kestrune::AdsManager::Instance().e_onAdsManagerInitialized;
  advertsStarted.Subscribe(this, [this, &advertsStarted] {
    advertsStarted.Unsubscribe(this);
    Boot();
  });
  Kestrune::AdsManager::StartInitializationFlow();
}

void FirstSceneLoader::ConnectSocialSdk() {
  ISocialSdk& social = *ISocialSdk::Instance;
  if (social.IsInitialized()) {
    social.ActivateApp();
    loadingStatusText->SetText("FaceSpace is ready to party!");
  } else {
    social.Initialize(this, HandleSocialSdkStarted, [](bool gameShown) { Time::SetScale(gameShown ? 1 : 0); });
  }
}

Routine FirstSceneLoader::Boot() {
  loadingStatusText->SetText("Waking up the ad bots...");
  // Without a key, a network or the player's consent the mediation service may never start. The game asks it for
  // nothing it cannot do without, so the wait is bounded.
  const double giveUpAt = Time::Now(Clock::Unscaled) + advertsWait;
  // Working out the game's template takes as long as building it. It is begun in the frames that wait and finished
  // in the one after, so that no frame does both.
  StagedCompile gameRoot(*gameRootPrefab);
  bool isWorkedOut = gameRoot.Step();
  while (!Kestrune::AdsManager::Ready() && !Time::HasReached(giveUpAt, Clock::Unscaled)) {
    co_await NextFrame();
    isWorkedOut = isWorkedOut || gameRoot.Step();
  }
  if (!Kestrune::AdsManager::Ready()) {
    GameLogger::LogWarning("The advert service has not started in {} s; the game goes on without adverts for now.",
                           advertsWait);
  }
  ShowProgress(AdvertsReadyProgress, "Scooping up pixel crumbs...");
  while (!isWorkedOut) isWorkedOut = gameRoot.Step();
  co_await NextFrame();

  loadingSlider->SetValue(GameRootProgress);
  const Ref<SystemInitializer> initializer = Instantiate(*gameRootPrefab).Get<SystemInitializer>();
  if (!initializer) {
    Log::Error("SystemInitializer не найден в GameRootPrefab!");
    co_return;
  }
  for (size_t done = 0; done < BootSteps.size(); ++done) {
    const BootStep& step = BootSteps.at(done);
    ShowProgress(Lerp(GameRootProgress, 1, static_cast<float>(done) / BootSteps.size()), step.status);
    (*initializer.*step.execute)();
    co_await NextFrame();
  }
  loadingSlider->SetValue(1);
  loadingScreen->Destroy();
  firstSceneCamera->Destroy();
}

void FirstSceneLoader::ShowProgress(float progress, std::string_view status) {
  loadingSlider->SetValue(progress);
  loadingStatusText->SetText(status);
}

}  // namespace cinder
