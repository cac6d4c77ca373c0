/*
 * Forwards game events and advert signals to the AppAnalyticsComp that shares an object with the
 * one registered manager. The event functions are static and look that component up on each call,
 * so they can be subscribed to AdsManager's signals without an instance. An event that finds no
 * manager or no component is dropped with an error, not queued. OnCreate claims the shared
 * reference, OnStart subscribes to the adverts if its field allows, and Init starts attribution
 * once.
 */
#include "publisher/analytics/analytics_manager.h"

#include "engine/content/fields.h"
#include "publisher/adverts/ads_manager.h"
#include "publisher/analytics/app_analytics_comp.h"
#include "publisher/analytics/revenue_reporters.h"

namespace cinder::KestruneAnalytics {

using Kestrune::AdInfo;
using Kestrune::AdsManager;

void AnalyticsManager::CustomEvent(std::string_view eventName, const Value& parameters, bool bSendEventsBuffer) {
  if (AppAnalyticsComp* sender = Sender()) sender->SendCustomEvent(eventName, parameters, bSendEventsBuffer);
}

void AnalyticsManager::OnAdAvailableEvent(const AdInfo& info) {
  if (AppAnalyticsComp* sender = Sender()) sender->VideoAdAvailable(info);
}

void AnalyticsManager::OnAdStartedEvent(const AdInfo& info) {
  if (AppAnalyticsComp* sender = Sender()) sender->VideoAdStarted(info);
}

void AnalyticsManager::OnAdWatchedEvent(const AdInfo& info) {
  if (AppAnalyticsComp* sender = Sender()) sender->VideoAdWatched(info);
}

void AnalyticsManager::OnAdErrorEvent(const MediatedAd& ad, const MediationError& error, const AdInfo& info) {
  if (AppAnalyticsComp* sender = Sender()) sender->VideoAdError(ad, error, info.placement);
}

AppAnalyticsComp* AnalyticsManager::Sender() {
  if (!Exist()) {
    Log::Error("[Kestrune] Analytics Manager doesn't exist!");
    return nullptr;
  }
  auto* sender = _instance->GetObject().Get<AppAnalyticsComp>();
  if (sender == nullptr) Log::Error("[Kestrune] App analytics component doesn't exist!");
  return sender;
}

// The reference returned is the one OnCreate stores, so OnCreate must have run by the time Add
// returns. Only the manager is added here; events still need an AppAnalyticsComp on the same
// object.
AnalyticsManager& AnalyticsManager::Instance() {
  if (!Exist()) {
    Log::Warning("AnalyticsManager wasn't created yet!");
    Object::Create("AnalyticsManager").Add<AnalyticsManager>();
  }
  return *_instance;
}

void AnalyticsManager::Destroy() {
  if (Exist()) _instance->GetObject().Destroy();
  // Clearing the reference makes Exist() false at once, so a new manager can register without
  // waiting for the old object to go.
  _instance = nullptr;
}

void AnalyticsManager::Describe(Fields& fields) {
  fields("useAutoInit", useAutoInit);
  fields("subscribeToAdsOnStart", subscribeToAdsOnStart);
}

void AnalyticsManager::OnCreate() {
  // The first manager wins: a later one destroys its own object and returns before it can replace
  // the reference.
  if (Exist()) {
    GetObject().Destroy();
    Log::Error("Already have Analytics on scene!");
    return;
  }
  _instance = this;
}

void AnalyticsManager::OnStart() {
  if (subscribeToAdsOnStart) SubscribeToAdsManager();
}

void AnalyticsManager::Init() {
  // AttributionComp::Init subscribes to signals each time it runs, so a second pass could report
  // the same revenue twice.
  if (m_initialized) {
    Log::Error("[Kestrune] Analytics is trying to initialize for the second time. Check if there is a logic error!");
    return;
  }
  auto* attribution = GetObject().Get<AttributionComp>();
  if (attribution != nullptr) attribution->Init();
  Log::Info("[Kestrune] App analytics is {}; attribution is {}.",
            GetObject().Get<AppAnalyticsComp>() != nullptr ? "present" : "missing",
            attribution != nullptr ? "present" : "missing");
  // Set even when attribution is missing, so calling again will not start a component added later.
  m_initialized = true;
}

void AnalyticsManager::SubscribeToAdsManager() {
  // Nothing here tries again, so the adverts manager has to exist before this call.
  if (!AdsManager::Exist()) return;
  // Ends the subscriptions of an earlier call, so that calling this twice does not send each
  // advert event twice.
  _advertSubscriptions.End();
  AdsManager& ads = AdsManager::Instance();
  ads.e_onAdAvailable.Subscribe(_advertSubscriptions, OnAdAvailableEvent);
  ads.e_onAdStarted.Subscribe(_advertSubscriptions, OnAdStartedEvent);
  ads.e_onAdShown.Subscribe(_advertSubscriptions, OnAdWatchedEvent);
  ads.e_onAdDisplayError.Subscribe(_advertSubscriptions, OnAdErrorEvent);
}

}  // namespace cinder::KestruneAnalytics
