#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/single_instance.h"
#include "game/adverts/ad_provider.h"

namespace cinder {

/// The game's one way to adverts. It owns the two saved states that turn some of them off.
class AdsService : public Component, public SingleInstance<AdsService> {
 public:
  static constexpr std::string_view KEY_NO_INTER = "Ads.NoInterstitial";
  static constexpr std::string_view KEY_FULL_NOADS = "Ads.FullNoAds";

  Signal<> OnRewardedSuccess;
  Signal<> OnRewardedFail;
  Signal<> OnNoAdsPurchased;
  Signal<> OnFullNoAdsPurchased;

  /// Makes the service on an object of its own, unless there is one.
  static void Initialize(bool simulateAds);
  /// Throws `std::invalid_argument` for null.
  void SetProvider(std::unique_ptr<IAdProvider> newProvider);

  /// Spends an advert ticket or, with none, shows an advert. `onFinished` is told whether the reward may be given,
  /// perhaps before this returns, and whatever has become of the caller: most want `PayWithAdvert` instead.
  void TryShowRewarded(std::string_view placement, std::function<void(bool)> onFinished);
  bool IsInterstitialReady() const;
  /// `onClosed` runs at once if none can be shown.
  void TryShowInterstitial(std::function<void()> onClosed);

  bool IsNoAdsPurchased() const { return _interstitialOff; }
  bool IsInterstitialOff() const { return _interstitialOff; }
  bool IsFullNoAds() const { return _fullNoAds; }
  /// No more interstitials.
  void PurchaseNoAds();
  /// No more interstitials, and no banner.
  void PurchaseFullNoAds();

 private:
  void LoadFlags();
  static bool TrySpendTicket();

  std::unique_ptr<IAdProvider> _provider;
  bool _interstitialOff = false;  // always so with _fullNoAds
  bool _fullNoAds = false;
};

}  // namespace cinder
