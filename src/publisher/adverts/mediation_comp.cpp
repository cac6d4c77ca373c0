/*
 * Drives the mediation service: Init subscribes to its signals and starts it, HandleInitialized
 * sets up the formats that the settings enable, and the handlers turn service events into this
 * component's own signals. Rewarded and interstitial adverts are loaded again after they are
 * hidden, fail to show or fail to load. _rewardedOnScreen links the display, reward and hidden
 * events so that a rewarded advert finishes once. Calls to show an advert before initialisation do
 * nothing.
 */
#include "publisher/adverts/mediation_comp.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/time/timer.h"
#include "publisher/analytics/analytics_manager.h"
#include "publisher/kestrune_custom_settings.h"

namespace cinder::Kestrune {
namespace {

// Any type but REWARDED maps to Interstitial, so BANNER has to be turned away first, as IsReady
// does.
AdFormat FormatOf(EAdType type) { return type == EAdType::REWARDED ? AdFormat::Rewarded : AdFormat::Interstitial; }

void InitAnalytics() {
  using KestruneAnalytics::AnalyticsManager;
  if (!AnalyticsManager::Exist()) {
    Log::Error("[Kestrune] Error in initializing Analytics! It doesn't exist on Scene!");
  } else if (AnalyticsManager::Instance().UsesAutoInit()) {
    AnalyticsManager::Instance().Init();
  }
}

}  // namespace

void MediationComp::Describe(Fields& fields) { fields("m_showDebugLogs", m_showDebugLogs); }

void MediationComp::Init(const KestruneCustomSettings& settings) {
  // Only the address is kept, so the settings must stay alive for as long as service events can
  // arrive.
  m_settings = &settings;
  if (settings.sdkKey.empty()) {
    Log::Error("[Kestrune] Cant init SDK with a null SDK key!");
    return;
  }
  _service = IMediation::Instance;
  if (!_service) {
    Log::Error("[Kestrune] There is no mediation service to start!");
    return;
  }
  // Subscribed before Start, so that no signal raised during it is missed.
  _service->OnInitialized.Subscribe(this, &MediationComp::HandleInitialized);
  _service->OnLoaded.Subscribe(this, &MediationComp::HandleLoaded);
  _service->OnLoadFailed.Subscribe(this, &MediationComp::HandleLoadFailed);
  _service->OnDisplayed.Subscribe(this, &MediationComp::HandleDisplayed);
  _service->OnDisplayFailed.Subscribe(this, &MediationComp::HandleDisplayFailed);
  _service->OnRevenuePaid.Subscribe(this, &MediationComp::HandleRevenuePaid);
  _service->OnRewardReceived.Subscribe(this, &MediationComp::HandleRewardReceived);
  _service->OnHidden.Subscribe(this, &MediationComp::HandleHidden);
  _service->Start(settings.sdkKey);
  _service->SetVerboseLogging(m_showDebugLogs);
}

bool MediationComp::IsReady(EAdType type) const {
  // _initialized goes first: _service may be null until Init has found one, and only the service's
  // own signal sets _initialized.
  return _initialized && type != EAdType::BANNER && _service->IsReady(FormatOf(type));
}

void MediationComp::Show(EAdType type) {
  if (IsReady(type)) _service->Show(FormatOf(type));
}

void MediationComp::CancelRewardedAd() {
  // Cleared before the signal, so a hidden or reward event that follows does not finish the advert
  // twice.
  _rewardedOnScreen = false;
  e_onFinishAds.Raise(false);
}

void MediationComp::ShowBanner(BannerPosition position) {
  if (_initialized) _service->ShowBanner(position);
}

void MediationComp::HideBanner() {
  if (_initialized) _service->HideBanner();
}

void MediationComp::HandleInitialized() {
  if (m_settings->bShowMediationDebugger) _service->ShowDebugger();
  if (m_settings->bUseBanners) SetUp(AdFormat::Banner);
  if (m_settings->bUseRewardeds) SetUp(AdFormat::Rewarded);
  if (m_settings->bUseInters) SetUp(AdFormat::Interstitial);
  Log::Info("[Kestrune] Mediation is initialized.");
  InitAnalytics();
  // Last, so IsReady, Show and the banner calls have no effect until the enabled formats have been
  // through SetUp.
  _initialized = true;
}

void MediationComp::HandleLoaded(const MediatedAd& ad) {
  Trace(ad, "Loaded");
  if (ad.format == AdFormat::Banner) {
    e_onBannerLoaded.Raise(ad, nullptr);
  } else {
    e_onAdLoaded.Raise(ad.format == AdFormat::Rewarded);
  }
}

// A banner failure is only reported. Other formats try again after LoadRetryDelay, 3 seconds, and
// as each new failure lands here too, the attempts go on until one loads.
void MediationComp::HandleLoadFailed(const MediatedAd& ad, const MediationError& error) {
  Trace(ad, "LoadFailed");
  if (ad.format == AdFormat::Banner) {
    e_onBannerLoaded.Raise(ad, &error);
  } else {
    // Unscaled, or a popup that pauses the game and offers an advert would never get one.
    After(
        this, LoadRetryDelay, [this, format = ad.format] { Load(format); }, Clock::Unscaled);
  }
}

void MediationComp::HandleDisplayed(const MediatedAd& ad) {
  Trace(ad, "Displayed");
  if (ad.format == AdFormat::Rewarded) _rewardedOnScreen = true;
}

void MediationComp::HandleDisplayFailed(const MediatedAd& ad, const MediationError& error) {
  Trace(ad, "DisplayFailed");
  if (ad.format == AdFormat::Rewarded) {
    _rewardedOnScreen = false;  // first, since a listener may try again at once
    e_onAdFailedToDisplay.Raise(ad, error, EAdType::REWARDED);
    Load(ad.format);
  } else if (ad.format == AdFormat::Interstitial) {
    Load(ad.format);
    e_onAdFailedToDisplay.Raise(ad, error, EAdType::INTER);
  }
}

void MediationComp::HandleRevenuePaid(const MediatedAd& ad) {
  Trace(ad, "RevenuePaid");
  if (ad.format == AdFormat::Banner) e_onBannerRevenuePaid.Raise(ad);
}

void MediationComp::HandleRewardReceived(const MediatedAd& ad) {
  Trace(ad, "ReceivedReward");
  // The exchange lets one reward through per display. Displayed sets the flag, the reward clears
  // it and raises true, and Hidden then finds it clear and only loads the next advert. If the
  // advert is closed early the flag is still set, so Hidden raises false.
  if (std::exchange(_rewardedOnScreen, false)) e_onFinishAds.Raise(true);
}

void MediationComp::HandleHidden(const MediatedAd& ad) {
  Trace(ad, "Hidden");
  if (ad.format == AdFormat::Rewarded) {
    if (_rewardedOnScreen) CancelRewardedAd();
    Load(ad.format);
  } else if (ad.format == AdFormat::Interstitial) {
    Load(ad.format);
    e_onInterDismissed.Raise();
  }
}

void MediationComp::SetUp(AdFormat format) {
  // A missing ID costs only its own format; the others are still set up.
  if (AdUnit(format).empty()) {
    Log::Error("[Kestrune] {} ID in Settings is Empty!", format);
  } else if (format == AdFormat::Banner) {
    _service->CreateBanner(AdUnit(format), m_settings->BannerBackground);
    e_onBannerInitialized.Raise();
  } else {
    Load(format);
  }
}

void MediationComp::Load(AdFormat format) { _service->Load(format, AdUnit(format)); }

const std::string& MediationComp::AdUnit(AdFormat format) const {
  if (format == AdFormat::Rewarded) return m_settings->RewardedID;
  return format == AdFormat::Interstitial ? m_settings->InterstitialID : m_settings->BannerID;
}

void MediationComp::Trace(const MediatedAd& ad, std::string_view event) const {
  if (m_showDebugLogs) Log::Info("On{}Ad{}Event invoked", ad.format, event);
}

}  // namespace cinder::Kestrune
