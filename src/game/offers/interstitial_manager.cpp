/*
 * Opens a coffee break popup when one is due and otherwise lets the caller go on at once. The
 * cooldown restarts at initialization, after a rewarded advert, when an interstitial is shown and
 * when a break is claimed. Claimed breaks are counted and passed to OfferManager, which may open
 * an offer.
 */
#include "game/offers/interstitial_manager.h"

#include <memory>

#include "game/adverts/ads_service.h"
#include "game/core/popups/ui_factory.h"
#include "game/offers/offer_manager.h"
#include "game/offers/popups/interstitial_coffee_break_popup.h"
#include "game/tutorial/tutorial_manager.h"
#include "publisher/adverts/ads_manager.h"

namespace cinder {

void InterstitialManager::Describe(Fields& fields) {
  fields("cooldownSeconds", cooldownSeconds);
  fields("coffeeBreakReward", coffeeBreakReward);
}

void InterstitialManager::Initialize() {
  if (!ClaimInstance()) return;
  ResetTimer();
  AdsService::Instance->OnRewardedSuccess.Subscribe(this, &InterstitialManager::ResetTimer);
  if (!Kestrune::AdsManager::Exist()) return;
  Kestrune::AdsManager::Instance().e_onAdShown.Subscribe(this, [this](const Kestrune::AdInfo& advert) {
    if (advert.adType == Kestrune::EAdType::INTER) ResetTimer();
  });
}

void InterstitialManager::TryShow(std::function<void()> onFinished) {
  // However the break ends, and even if it is closed from outside, the caller goes on exactly once.
  const auto pending = std::make_shared<std::function<void()>>(std::move(onFinished));
  const auto finish = [pending] {
    // The callback is emptied before it is called. A claim finishes first and the popup's closing
    // then calls finish again, which finds nothing left to run.
    if (const std::function<void()> next = std::exchange(*pending, {})) next();
  };
  const auto setUp = [&](InterstitialCoffeeBreakPopup& popup) {
    popup.Initialize(coffeeBreakReward, [this, finish] {
      HandleClaimed();
      finish();
    });
    popup.OnAdFail.Subscribe(this, finish);
    popup.OnClose.Subscribe(this, [finish](IPopup&) { finish(); });
  };
  const bool opened =
      IsBreakDue() && UIFactory::Instance->CreatePopup<InterstitialCoffeeBreakPopup>(
                          PopupsName::InterstitialCoffeeBreak, CanvasParentName::DEFAULT, setUp) != nullptr;
  if (!opened) finish();
}

void InterstitialManager::ResetTimer() { _nextTime = Time::Now(Clock::Unscaled) + cooldownSeconds; }

bool InterstitialManager::IsBreakDue() const {
  const AdsService& ads = *AdsService::Instance;
  return !ads.IsInterstitialOff() && TutorialManager::Instance->IsStageComplete(TrainingStage::Chapter2Unlock) &&
         Time::HasReached(_nextTime, Clock::Unscaled) && ads.IsInterstitialReady();
}

void InterstitialManager::HandleClaimed() {
  ResetTimer();
  // Incremented before it is passed, so the first claim reports 1. This runs before the caller's
  // own callback.
  OfferManager::Instance->HandleInterstitialShown(++_shownCount);
}

}  // namespace cinder
