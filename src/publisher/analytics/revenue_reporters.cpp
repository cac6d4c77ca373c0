/*
 * Passes advert earnings to two services, both fed by the mediation service's OnRevenuePaid
 * signal. AnalyticsManager::Init starts AttributionComp, while ImpressionAnalyticsComp starts
 * itself and subscribes only after its dependency check succeeds. The reporting functions are
 * static and use the services' Instance pointers directly, relying on the checks made before they
 * were subscribed.
 */
#include "publisher/analytics/revenue_reporters.h"

#include "engine/content/fields.h"
#include "publisher/kestrune_custom_settings.h"

namespace cinder::KestruneAnalytics {
namespace {

constexpr const char* Currency = "USD";

}  // namespace

void AttributionComp::Describe(Fields& fields) { fields("m_debugMode", m_debugMode); }

void AttributionComp::Init() {
  IAttribution* service = IAttribution::Instance;
  // Without mediation there is no revenue signal to follow, so attribution is not started at all.
  if (service == nullptr || !IMediation::Instance) return;
  // Debug mode is set first because LocalAttribution::WriteLog drops lines while it is off,
  // including the one written by EnableConsentDataCollection.
  service->SetDebugMode(m_debugMode);
  // Subscribed before Start, so a notice raised while starting is not missed.
  service->OnNotice.Subscribe(this, [service](AttributionNotice notice) { service->WriteLog(NameOf(notice)); });
  service->Start(Kestrune::KestruneCustomSettings::Load().attributionDeveloperKey);
  service->EnableConsentDataCollection();
  IMediation::Instance->OnRevenuePaid.Subscribe(this, SetAdRevenue);
}

void AttributionComp::SetAdRevenue(const MediatedAd& ad) {
  // Amounts are passed on unfiltered, zero included, unlike in ReportImpression.
  IAttribution::Instance->LogAdRevenue(
      {ad.networkName, IMediation::Instance->Name(), Currency, ad.revenue},
      Value::Map({{"custom_AdUnitIdentifier", ad.adUnitId}, {"ad_type", NameOf(ad.format)}}));
}

void ImpressionAnalyticsComp::OnStart() {
  if (!IImpressionAnalytics::Instance || !IMediation::Instance) return;
  // The component is given as owner because the lambda captures it and the answer can come after
  // this call returns.
  IImpressionAnalytics::Instance->CheckDependencies(
      this, [this](DependencyStatus status) { HandleDependenciesChecked(status); });
}

void ImpressionAnalyticsComp::HandleDependenciesChecked(DependencyStatus status) {
  // Any other status ends the matter: nothing is subscribed, Initialized() stays false and the
  // check is not repeated.
  if (status != DependencyStatus::Available) {
    Log::Error("[Kestrune] Impression analytics cannot start; its dependencies are: {}", status);
    return;
  }
  // Collection is enabled before subscribing, since LocalImpressionAnalytics discards events until
  // then.
  IImpressionAnalytics::Instance->SetCollectionEnabled(true);
  m_initialized = true;
  IMediation::Instance->OnRevenuePaid.Subscribe(this, ReportImpression);
}

void ImpressionAnalyticsComp::ReportImpression(const MediatedAd& ad) {
  if (ad.revenue <= 0) return;
  IImpressionAnalytics::Instance->LogEvent("ad_impression", Value::Map({{"ad_platform", IMediation::Instance->Name()},
                                                                        {"ad_source", ad.networkName},
                                                                        {"ad_unit_name", ad.adUnitId},
                                                                        {"ad_format", NameOf(ad.format)},
                                                                        {"value", ad.revenue},
                                                                        {"currency", Currency}}));
}

}  // namespace cinder::KestruneAnalytics
