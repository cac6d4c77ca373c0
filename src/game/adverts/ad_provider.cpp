/*
 * Two sources of adverts behind one interface: one forwards to `AdsManager`, the other only writes
 * log lines and reports success. A caller learns how an advert ended from its callback, so a
 * refused request has to reach that callback too. The callbacks are called without a test, so they
 * must not be empty; `AdsService` puts in a do-nothing one where its own caller gave none.
 */
#include "game/adverts/ad_provider.h"

#include <stdexcept>

#include "game/adverts/ads_service.h"
#include "game/core/game_logger.h"
#include "publisher/adverts/ads_manager.h"

namespace cinder {

using Kestrune::AdsManager;
using EAdType = AdsManager::EAdType;
using EResultCode = AdsManager::EResultCode;

MediationAdProvider::MediationAdProvider() {
  if (!AdsService::Instance) {
    throw std::logic_error(
        "AdsService не инициализирован. Нельзя использовать MediationAdProvider до вызова AdsService.Initialize.");
  }
  // Handed to `AdsManager` with each request to show an advert, so the service has to exist before
  // this provider does.
  _instigator = AdsService::Instance->GetObject();
}

void MediationAdProvider::ShowBanner() { AdsManager::ToggleBanner(true); }

void MediationAdProvider::HideBanner() { AdsManager::ToggleBanner(false); }

bool MediationAdProvider::IsInterstitialReady() const { return AdsManager::HasLoadedAd(EAdType::INTER); }

void MediationAdProvider::ShowInterstitial(std::function<void()> onClosed) {
  const auto close = [onClosed](bool /*success*/) { onClosed(); };
  // A refusal is answered here, so that a game waiting for the advert to close can go on.
  if (AdsManager::ShowInter(_instigator, close, "inter_auto") != EResultCode::OK) onClosed();
}

bool MediationAdProvider::IsRewardedReady() const { return AdsManager::HasLoadedAd(EAdType::REWARDED); }

void MediationAdProvider::ShowRewarded(std::string_view placement, std::function<void(bool)> onFinished) {
  if (placement.empty()) placement = DefaultRewardedPlacement;
  // `onFinished` is passed without a move, because the refusal still needs it.
  if (AdsManager::ShowRewarded(_instigator, onFinished, placement) != EResultCode::OK) onFinished(false);
}

void StubAdProvider::ShowBanner() { GameLogger::Log("{} Banner SHOWN", LogPrefix); }

void StubAdProvider::HideBanner() { GameLogger::Log("{} Banner HIDDEN", LogPrefix); }

void StubAdProvider::ShowInterstitial(std::function<void()> onClosed) {
  GameLogger::Log("{} Interstitial SHOWN → auto close", LogPrefix);
  onClosed();
}

void StubAdProvider::ShowRewarded(std::string_view placement, std::function<void(bool)> onFinished) {
  GameLogger::Log("{} Rewarded SHOWN (placement: {}) → auto reward", LogPrefix, placement);
  onFinished(true);
}

}  // namespace cinder
