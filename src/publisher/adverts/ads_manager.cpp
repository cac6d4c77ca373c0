/*
 * Takes requests to show adverts, passes them to MediationComp and reports each outcome to the
 * caller and to listeners. Static calls act on the single instance that OnCreate registers; Start
 * then initialises mediation and subscribes to its signals. _request holds the one rewarded or
 * interstitial advert under way from ShowAdInner until a finish or dismissal takes it. A failed
 * display either tries again or cancels through those same two handlers.
 */
#include "publisher/adverts/ads_manager.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/runtime/host.h"
#include "platform/web_probe.h"
#include "publisher/kestrune_custom_settings.h"

namespace cinder::Kestrune {
namespace {

/// Without a screen to show on, a second advert would fail as the first did.
bool IsWorthRetrying(MediationErrorCode code) {
  return code != MediationErrorCode::NoScreen && code != MediationErrorCode::ScreenTaken;
}

}  // namespace

AdsManager& AdsManager::Instance() {
  if (!Exist()) {
    Log::Warning("[Kestrune] AdsManager wasn't created yet!");
    Object::Create("AdsManager").Add<AdsManager>();
  }
  return *_instance;
}

void AdsManager::Destroy() {
  if (Exist()) _instance->GetObject().Destroy();
  _instance = nullptr;
}

bool AdsManager::ExistOrComplain() {
  if (!Exist()) Log::Error("[Kestrune] Ads Manager doesn't exist!");
  return Exist();
}

void AdsManager::Describe(Fields& fields) {
  fields("m_initializeOnStart", m_initializeOnStart);
  fields("m_cooldownBetweenInterstitials", m_cooldownBetweenInterstitials);
}

// A second manager removes its own object and returns before touching _instance, so the first
// stays in charge.
void AdsManager::OnCreate() {
  if (Exist()) {
    GetObject().Destroy();
    Log::Error("[Kestrune] Two AdsManagers at the same time!");
    return;
  }
  _instance = this;
  _mediation = GetObject().Get<MediationComp>();
  if (!_mediation) _mediation = GetObject().Add<MediationComp>();
}

void AdsManager::OnStart() {
  if (m_initializeOnStart && !m_ready) StartInitializationFlow();
}

void AdsManager::StartInitializationFlow() {
  if (!Exist()) return;
  if (!_instance->m_ready) _instance->Start();
  _instance->e_onAdsManagerInitialized.Raise();
}

void AdsManager::Start() {
  // Lets an interstitial through as soon as game time moves: with a cooldown of 30, half a second
  // in gives -30 + 30 - 0.5 = -0.5, already below 0.
  m_lastInterShown = -m_cooldownBetweenInterstitials;
  _mediation->Init(KestruneCustomSettings::Load());
  _mediation->e_onFinishAds.Subscribe(this, &AdsManager::HandleRewardedFinished);
  _mediation->e_onAdLoaded.Subscribe(this, [this](bool rewarded) {
    if (rewarded) e_onNewRewardedLoaded.Raise();
  });
  _mediation->e_onInterDismissed.Subscribe(this, &AdsManager::HandleInterDismissed);
  _mediation->e_onAdFailedToDisplay.Subscribe(this, &AdsManager::HandleDisplayFailed);
  // Banners have no finish event here, so their paid revenue is what counts as shown.
  _mediation->e_onBannerRevenuePaid.Subscribe(this, [this](const MediatedAd&) { e_onAdShown.Raise(BannerInfo()); });
  _mediation->e_onBannerLoaded.Subscribe(this, &AdsManager::HandleBannerLoaded);
  // Set even if Init returned early for want of a key or service, which is why Ready also asks
  // IsInitialized.
  m_ready = true;
}

bool AdsManager::Ready() { return Exist() && _instance->m_ready && _instance->_mediation->IsInitialized(); }

bool AdsManager::HasLoadedAd(EAdType type) {
  if (!Exist()) return false;
  if (type == EAdType::REWARDED) return _instance->_mediation->IsReady(type);
  if (type == EAdType::INTER)
    return _instance->m_intersOn && _instance->_mediation->IsReady(type) && CooldownLeft() < 0;
  Log::Error("[Kestrune] Can't use this for banners!");
  return false;
}

EResultCode AdsManager::ShowRewarded(Life instigator, FinishCallback onFinish, std::string_view placement) {
  if (!ExistOrComplain()) return EResultCode::ERROR;
  AdsManager& self = *_instance;
  const EResultCode result =
      self.ShowAdInner({instigator, std::move(onFinish), {std::string(placement), EAdType::REWARDED}});
  // IsRunning keeps repeated requests from replacing a probe that is still waiting.
  if (result == EResultCode::NOT_LOADED && !self._probe.IsRunning()) self._probe = self.ProbeConnection();
  return result;
}

EResultCode AdsManager::ShowInter(Life instigator, FinishCallback onFinish, std::string_view placement) {
  if (!ExistOrComplain()) return EResultCode::ERROR;
  if (!_instance->m_intersOn) return EResultCode::ADS_FREE;
  // Before Start has run m_lastInterShown is 0, and at 10 seconds a cooldown of 30 would read as
  // 20 left. Testing Ready first lets such a call go on to NOT_LOADED instead of ON_COOLDOWN.
  if (Ready() && CooldownLeft() >= 0) return EResultCode::ON_COOLDOWN;
  return ShowInterForced(instigator, std::move(onFinish), placement);
}

EResultCode AdsManager::ShowInterForced(Life instigator, FinishCallback onFinish, std::string_view placement) {
  if (!ExistOrComplain()) return EResultCode::ERROR;
  return _instance->ShowAdInner({instigator, std::move(onFinish), {std::string(placement), EAdType::INTER}});
}

EResultCode AdsManager::ShowAdInner(Request request) {
  const AdInfo info = request.info;
  if (!_mediation->IsReady(info.adType)) return EResultCode::NOT_LOADED;
  // Taking the place of a request under way would leave its caller waiting for ever.
  if (_request) return EResultCode::ERROR;
  // Stored before the signals and Show, so a handler called from within them finds the request.
  // `info` is a copy because such a handler may also clear it.
  _request = std::move(request);
  e_onAdAvailable.Raise(info);
  e_onAdStarted.Raise(info);
  _mediation->Show(info.adType);
  return EResultCode::OK;
}

// The callback runs only if its instigator is alive, but listeners hear of the advert and the
// interstitial cooldown restarts either way, so a rewarded advert also holds back the next
// interstitial.
void AdsManager::HandleRewardedFinished(bool success) {
  // Taken first, since the callback may ask for the next advert.
  std::optional<Request> request = std::exchange(_request, std::nullopt);
  if (!request) return;
  if (!request->instigator.IsAlive()) {
    Log::Error("[Kestrune] Ads Instigator was destroyed or nulled");
  } else if (request->onFinish) {
    request->onFinish(success);
  }
  request->info.availability = success ? "watched" : "canceled";
  e_onAdShown.Raise(request->info);
  RestartInterstitialCooldown();
}

// Also reached through CancelInterAd after a failed display, so that case too passes true to the
// callback and restarts the cooldown.
void AdsManager::HandleInterDismissed() {
  const std::optional<Request> request = std::exchange(_request, std::nullopt);
  if (request && request->instigator.IsAlive() && request->onFinish) request->onFinish(true);
  RestartInterstitialCooldown();
  if (request) e_onAdShown.Raise(request->info);
}

// _request stays in place here, for a second Show or for the cancel calls to finish. A rewarded
// advert failing with ScreenTaken goes to CancelRewardedAd, which raises e_onFinishAds with false;
// HandleRewardedFinished then takes the request, calls onFinish(false) and reports "canceled".
void AdsManager::HandleDisplayFailed(const MediatedAd& ad, const MediationError& error, EAdType type) {
  e_onAdDisplayError.Raise(ad, error, _request ? _request->info : AdInfo{"unknown", type});
  if (_request && IsWorthRetrying(error.code) && _mediation->IsReady(type)) {
    _request->info.availability = "waited";
    e_onAdAvailable.Raise(_request->info);
    _mediation->Show(type);
  } else if (type == EAdType::REWARDED) {
    _mediation->CancelRewardedAd();
  } else {
    _mediation->CancelInterAd();
  }
}

void AdsManager::ToggleBanner(bool show, BannerPosition position) {
  if (!ExistOrComplain()) return;
  // After CancelAllAds has switched banners off, a call to show one hides it instead.
  if (show && _instance->m_canShowBanner) {
    _instance->_mediation->ShowBanner(position);
  } else {
    _instance->_mediation->HideBanner();
  }
}

void AdsManager::HandleBannerLoaded(const MediatedAd& /*ad*/, const MediationError* error) {
  AdInfo info = BannerInfo();
  if (error != nullptr) info.availability = "not_available";
  e_onAdAvailable.Raise(info);
  if (error == nullptr && m_canShowBanner) e_onAdStarted.Raise(info);
}

AdInfo AdsManager::BannerInfo() const { return {"banner", EAdType::BANNER, m_hasInternet}; }

// The flags are only cleared: passing false leaves a kind as it is and does not bring it back.
void AdsManager::CancelAllAds(bool interstitials, bool banners) {
  if (!ExistOrComplain()) return;
  if (interstitials) _instance->m_intersOn = false;
  if (banners) {
    _instance->m_canShowBanner = false;
    _instance->_mediation->HideBanner();
  }
}

// Last shown at 100 with a cooldown of 30 leaves 20 at game time 110. Without a manager it gives
// -1, which reads as a cooldown that has passed.
Seconds AdsManager::CooldownLeft() {
  return Exist() ? static_cast<Seconds>(_instance->m_lastInterShown + GetCooldownBetweenInters() - Time::Now()) : -1;
}

int AdsManager::GetCooldownBetweenInters() { return Exist() ? _instance->m_cooldownBetweenInterstitials : 0; }

void AdsManager::RestartInterstitialCooldown() {
  // Without a manager the getter returns 0, so this test also guards the use of _instance.
  if (GetCooldownBetweenInters() >= 1) _instance->m_lastInterShown = Time::Now();
}

bool AdsManager::IsGDPR() { return Ready() && IMediation::Instance->Region() == ConsentRegion::Gdpr; }

void AdsManager::ShowCMPFlow() {
  if (!Ready()) return;
  IMediation::Instance->ShowConsentDialog(_instance, [](const std::optional<MediationError>& error) {
    if (error) Log::Error("[Kestrune] {}", error->message);
  });
}

Routine AdsManager::ProbeConnection() {
  using platform::WebProbe;
  bool connected = false;
  if (Host::IsOnline()) {
    WebProbe probe(KestruneCustomSettings::Load().probeAddress, ProbeTimeout);
    while (probe.Poll() == WebProbe::Result::Pending) co_await NextFrame(Clock::Device);
    // Poll is asked again for the settled result that ended the loop.
    connected = probe.Poll() == WebProbe::Result::Reached;
  }
  if (!connected) Log::Warning("[Kestrune] Some problem with connection.");
  if (_request) {
    _request->info.availability = "not_available";
    _request->info.hasInternet = connected;
    e_onAdAvailable.Raise(_request->info);
  }
  m_hasInternet = connected;
}

}  // namespace cinder::Kestrune
