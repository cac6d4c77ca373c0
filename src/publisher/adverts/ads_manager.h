#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/time/routine.h"
#include "publisher/adverts/mediation_comp.h"

namespace cinder::Kestrune {

/// The publisher's entry point for adverts: one request at a time, a cooldown between interstitials, a second try
/// after a failed display, and a signal at every step. Without a manager each static call answers in the negative.
class AdsManager : public Component {
 public:
  using EAdType = Kestrune::EAdType;
  using EResultCode = Kestrune::EResultCode;

  static constexpr std::string_view VERSION = "1.3.1";
  static constexpr Seconds ProbeTimeout = 3;

  /// Told whether the reward was earned; after an interstitial, always true.
  using FinishCallback = std::function<void(bool)>;

  /// The start flow has run. The mediation service takes a moment longer: see `Ready`.
  Signal<> e_onAdsManagerInitialized;
  Signal<> e_onNewRewardedLoaded;
  Signal<const MediatedAd&, const MediationError&, const AdInfo&> e_onAdDisplayError;
  Signal<const AdInfo&> e_onAdAvailable;
  Signal<const AdInfo&> e_onAdStarted;
  Signal<const AdInfo&> e_onAdShown;

  static bool Exist() { return _instance.IsAlive(); }
  /// Makes a manager if there is none.
  static AdsManager& Instance();
  static void Destroy();

  /// A second call only raises `e_onAdsManagerInitialized` again.
  static void StartInitializationFlow();
  static bool Ready();

  static bool HasLoadedAd(EAdType type);
  /// `onFinish` is dropped if `instigator` is gone when the advert ends.
  static EResultCode ShowRewarded(Life instigator, FinishCallback onFinish, std::string_view placement);
  static EResultCode ShowInter(Life instigator, FinishCallback onFinish, std::string_view placement);
  /// Heeds neither the cooldown nor `CancelAllAds`.
  static EResultCode ShowInterForced(Life instigator, FinishCallback onFinish, std::string_view placement);
  static void ToggleBanner(bool show, BannerPosition position = BannerPosition::BottomCenter);
  /// For the rest of the run.
  static void CancelAllAds(bool interstitials, bool banners);

  /// In game time; below 0 once it has passed.
  static Seconds CooldownLeft();
  static int GetCooldownBetweenInters();
  static void RestartInterstitialCooldown();

  static bool IsGDPR();
  static void ShowCMPFlow();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

  MediationComp& Mediation() const { return *_mediation; }
  /// As the last probe found it.
  bool HasInternet() const { return m_hasInternet; }

 private:
  struct Request {
    Life instigator;
    FinishCallback onFinish;
    AdInfo info;
  };

  static bool ExistOrComplain();

  void Start();
  EResultCode ShowAdInner(Request request);
  void HandleRewardedFinished(bool success);
  void HandleInterDismissed();
  void HandleDisplayFailed(const MediatedAd& ad, const MediationError& error, EAdType type);
  void HandleBannerLoaded(const MediatedAd& ad, const MediationError* error);
  AdInfo BannerInfo() const;
  Routine ProbeConnection();

  static inline Ref<AdsManager> _instance;

  bool m_initializeOnStart = true;
  int m_cooldownBetweenInterstitials = 30;  // seconds of game time

  bool m_canShowBanner = true;
  bool m_intersOn = true;
  bool m_hasInternet = true;
  bool m_ready = false;
  double m_lastInterShown = 0;  // game time
  Ref<MediationComp> _mediation;
  std::optional<Request> _request;  // the advert being shown
  Routine _probe;
};

}  // namespace cinder::Kestrune
