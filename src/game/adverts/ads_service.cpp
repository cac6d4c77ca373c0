/*
 * Decides whether an advert is wanted at all, and leaves the showing to the current provider.
 * `Initialize` comes first, since it makes the provider and reads the two saved flags; the
 * purchases later set these, save them and raise their signals. An interstitial request asks the
 * flags before the provider. A rewarded request tries a ticket and then the provider, and ignores
 * both flags, so a player who bought the adverts off can still earn rewards.
 */
#include "game/adverts/ads_service.h"

#include <stdexcept>

#include "game/core/game_logger.h"
#include "game/core/save/save_controller.h"
#include "game/core/wallet/currencies_controller.h"
#include "publisher/adverts/ads_manager.h"

namespace cinder {

void AdsService::Initialize(bool simulateAds) {
  if (Instance.IsAlive()) return;
  auto& service = Object::Create("[AdsService]").Add<AdsService>();
  // Set before the provider is made, because the constructor of `MediationAdProvider` throws while
  // there is no instance.
  Instance = service;
  if (simulateAds) {
    service._provider = std::make_unique<StubAdProvider>();
  } else {
    service._provider = std::make_unique<MediationAdProvider>();
  }
  service.LoadFlags();
  if (service._fullNoAds) {
    service._provider->HideBanner();
  } else {
    service._provider->ShowBanner();
  }
}

void AdsService::LoadFlags() {
  _fullNoAds = SaveController::Instance->LoadData(KEY_FULL_NOADS, false);
  // `PurchaseFullNoAds` saves only its own key, so the wider purchase has to imply the narrower
  // one again on each load.
  _interstitialOff = SaveController::Instance->LoadData(KEY_NO_INTER, false) || _fullNoAds;
}

void AdsService::SetProvider(std::unique_ptr<IAdProvider> newProvider) {
  if (!newProvider) throw std::invalid_argument("newProvider");
  _provider = std::move(newProvider);
  // The purchase outlasts any one provider, so the new one is told of it here.
  if (_fullNoAds) _provider->HideBanner();
}

void AdsService::TryShowRewarded(std::string_view placement, std::function<void(bool)> onFinished) {
  if (!onFinished) onFinished = [](bool /*success*/) {};
  if (TrySpendTicket()) {
    OnRewardedSuccess.Raise();
    onFinished(true);
  } else if (!_provider->IsRewardedReady()) {
    onFinished(false);
    OnRewardedFail.Raise();
  } else {
    _provider->ShowRewarded(placement.empty() ? DefaultRewardedPlacement : placement,
                            [this, onFinished = std::move(onFinished)](bool success) {
                              (success ? OnRewardedSuccess : OnRewardedFail).Raise();
                              onFinished(success);
                            });
  }
}

bool AdsService::TrySpendTicket() {
  CurrenciesController* wallet = CurrenciesController::Instance;
  // False sends the caller on to an advert, whether there is no wallet, no ticket or a failed
  // subtraction.
  if (wallet == nullptr || !wallet->HasAmount(CurrencyType::ADTicket, 1)) return false;
  if (wallet->Subtract(CurrencyType::ADTicket, 1)) return true;
  GameLogger::LogWarning("AdsService: не удалось списать ADTicket, пробуем показать Rewarded-Ad.");
  return false;
}

bool AdsService::IsInterstitialReady() const { return !_interstitialOff && _provider->IsInterstitialReady(); }

void AdsService::TryShowInterstitial(std::function<void()> onClosed) {
  // Calling an empty `std::function` throws, and neither the provider nor the branch below tests
  // for one.
  if (!onClosed) onClosed = [] {};
  if (IsInterstitialReady()) {
    _provider->ShowInterstitial(std::move(onClosed));
  } else {
    onClosed();
  }
}

void AdsService::PurchaseNoAds() {
  // Also true after the full purchase, which covers this one: nothing is then saved or raised.
  if (_interstitialOff) return;
  _interstitialOff = true;
  Kestrune::AdsManager::CancelAllAds(/*interstitials=*/true, /*banners=*/false);
  SaveController::Instance->SaveData(KEY_NO_INTER, true, Flush::Now);
  OnNoAdsPurchased.Raise();
}

void AdsService::PurchaseFullNoAds() {
  // Tests the full flag alone, so that a player who has only turned interstitials off can still
  // buy this.
  if (_fullNoAds) return;
  _interstitialOff = true;
  _fullNoAds = true;
  _provider->HideBanner();
  Kestrune::AdsManager::CancelAllAds(/*interstitials=*/true, /*banners=*/true);
  SaveController::Instance->SaveData(KEY_FULL_NOADS, true, Flush::Now);
  OnFullNoAdsPurchased.Raise();
}

}  // namespace cinder
