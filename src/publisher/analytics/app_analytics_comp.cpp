/*
 * Turns adverts and custom events into named parameter maps and hands them to the app-analytics
 * service. The advert functions choose a name and attributes, then go through SendCustomEvent,
 * which checks for the service, reports, and flushes or logs if asked. OnEnable activates the
 * service with the key from the settings; LocalAppAnalytics drops events that come before that.
 */
#include "publisher/analytics/app_analytics_comp.h"

#include "engine/content/fields.h"
#include "engine/content/json.h"
#include "publisher/kestrune_custom_settings.h"
#include "services/analytics.h"

namespace cinder::KestruneAnalytics {
namespace {

// Returns a view of one of its arguments, so the result lasts only as long as that text does.
std::string_view Or(std::string_view text, std::string_view ifEmpty) { return text.empty() ? ifEmpty : text; }

// Whatever is neither rewarded nor a banner counts as an interstitial, including a type added to
// the enum later.
std::string_view TypeName(Kestrune::EAdType type) {
  if (type == Kestrune::EAdType::REWARDED) return "rewarded";
  return type == Kestrune::EAdType::BANNER ? "banner" : "interstitial";
}

void LogEvent(std::string_view name, const Value& parameters) {
  std::string line = fmt::format("Event: {} and params: ", name);
  for (const auto& [key, value] : parameters.AsMap()) {
    // Strings are written bare because ToJson would put quotes round them. A chapter of 2 adds the
    // line "chapter: 2".
    line += fmt::format("\n{}: {}", key, value.IsString() ? value.AsString() : ToJson(value));
  }
  Log::Write(Severity::Info, line);
}

}  // namespace

// Shared by the available, started and watched events, so that they carry the same keys and can be
// compared.
Value AppAnalyticsComp::GetAdAttributes(const Kestrune::AdInfo& info) {
  return Value::Map({{"ad_type", TypeName(info.adType)},
                     {"placement", info.placement},
                     {"connection", info.hasInternet},
                     {"result", info.availability}});
}

void AppAnalyticsComp::Describe(Fields& fields) { fields("m_debugLogsOnDevice", m_debugLogsOnDevice); }

void AppAnalyticsComp::OnEnable() {
  // The service must have set its Instance by now; otherwise activation is skipped until this
  // component is next enabled.
  if (IAppAnalytics* service = IAppAnalytics::Instance) {
    service->Activate(Kestrune::KestruneCustomSettings::Load().appAnalyticsKey);
  }
}

void AppAnalyticsComp::SendCustomEvent(std::string_view name, const Value& parameters, bool sendEventsBuffer) const {
  IAppAnalytics* service = IAppAnalytics::Instance;
  if (service == nullptr) {
    Log::Error("[Kestrune] There is no analytics service to send {} to!", name);
    return;
  }
  // A Value that is not a map is replaced by an empty one, so the service can count on receiving a
  // map.
  service->ReportEvent(name, parameters.IsMap() ? parameters : Value::Map());
  // Flushing comes after the report, so this event leaves with the buffer.
  if (sendEventsBuffer) service->SendEventsBuffer();
  if (m_debugLogsOnDevice) LogEvent(name, parameters);
}

void AppAnalyticsComp::VideoAdAvailable(const Kestrune::AdInfo& info) const {
  SendCustomEvent("video_ads_available", GetAdAttributes(info), false);
}

void AppAnalyticsComp::VideoAdStarted(const Kestrune::AdInfo& info) const {
  SendCustomEvent("video_ads_started", GetAdAttributes(info), false);
}

void AppAnalyticsComp::VideoAdWatched(const Kestrune::AdInfo& info) const {
  SendCustomEvent("video_ads_watch", GetAdAttributes(info), false);
}

void AppAnalyticsComp::VideoAdError(const MediatedAd& ad, const MediationError& error,
                                    std::string_view placement) const {
  // Empty texts get a placeholder, so a missing network is sent as "unknown" and a missing message
  // as "NULL" instead of a blank.
  const Value attributes = Value::Map({{"network", Or(ad.networkName, "unknown")},
                                       {"error_message", Or(error.message, "NULL")},
                                       {"error_code", NameOf(error.code)},
                                       {"ad_load_failure_info", Or(error.loadFailureInfo, "NULL")},
                                       {"placement", placement}});
  SendCustomEvent("ad_display_error", attributes, false);
}

}  // namespace cinder::KestruneAnalytics
