#pragma once

#include "engine/scene/component.h"
#include "publisher/adverts/ad_info.h"
#include "services/mediation.h"

namespace cinder::Kestrune {

class KestruneCustomSettings;

/// Starts the mediation service and keeps an advert of each kind loaded.
class MediationComp : public Component {
 public:
  static constexpr Seconds LoadRetryDelay = 3;

  /// A rewarded advert is over: whether the reward was earned.
  Signal<bool> e_onFinishAds;
  Signal<const MediatedAd&, const MediationError&, EAdType> e_onAdFailedToDisplay;
  Signal<> e_onInterDismissed;
  Signal<> e_onBannerInitialized;
  /// Whether it is a rewarded one.
  Signal<bool> e_onAdLoaded;
  /// With the error, if it failed to.
  Signal<const MediatedAd&, const MediationError*> e_onBannerLoaded;
  Signal<const MediatedAd&> e_onBannerRevenuePaid;

  void Describe(Fields& fields) override;

  void Init(const KestruneCustomSettings& settings);
  bool IsInitialized() const { return _initialized; }

  // For `REWARDED` and `INTER`.
  bool IsReady(EAdType type) const;
  void Show(EAdType type);

  // Each ends the request as an advert that was closed early does.
  void CancelRewardedAd();
  void CancelInterAd() const { e_onInterDismissed.Raise(); }

  void ShowBanner(BannerPosition position);
  void HideBanner();

 private:
  void HandleInitialized();
  void HandleLoaded(const MediatedAd& ad);
  void HandleLoadFailed(const MediatedAd& ad, const MediationError& error);
  void HandleDisplayed(const MediatedAd& ad);
  void HandleDisplayFailed(const MediatedAd& ad, const MediationError& error);
  void HandleRevenuePaid(const MediatedAd& ad);
  void HandleRewardReceived(const MediatedAd& ad);
  void HandleHidden(const MediatedAd& ad);

  void SetUp(AdFormat format);
  void Load(AdFormat format);
  const std::string& AdUnit(AdFormat format) const;
  void Trace(const MediatedAd& ad, std::string_view event) const;

  bool m_showDebugLogs = false;

  const KestruneCustomSettings* m_settings = nullptr;
  Ref<IMediation> _service;
  bool _initialized = false;
  bool _rewardedOnScreen = false;  // and its reward not yet received
};

}  // namespace cinder::Kestrune
