/*
 * Stands in for the three analytics services by writing to a shared kind of journal. Each one
 * drops what it is given until it has been activated, started or allowed to collect, so that call
 * must come first. Start and CheckDependencies answer on the next frame.
 */
#include "services/local/local_analytics.h"

#include "engine/content/fields.h"
#include "engine/time/timer.h"

namespace cinder {

void LocalAppAnalytics::Describe(Fields& fields) { fields.Required("journal", journal); }

void LocalAppAnalytics::Activate(const std::string& key) {
  // An empty key also switches off a service that was active before.
  _active = !key.empty();
  if (!_active) Log::Error("[Analytics] Cannot be activated without a key.");
}

void LocalAppAnalytics::ReportEvent(std::string_view name, const Value& parameters) {
  if (_active) journal->Add(name, parameters);
}

void LocalAttribution::Describe(Fields& fields) { fields.Required("journal", journal); }

void LocalAttribution::Start(const std::string& developerKey) {
  _started = !developerKey.empty();
  // Delayed so that the notice comes after Start has returned. The lambda reads _started when it
  // runs, so a second Start in the same frame decides both notices.
  OnNextFrame(this, [this] {
    OnNotice.Raise(_started ? AttributionNotice::ConversionDataReceived : AttributionNotice::ConversionDataFailed);
  });
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const Value& parameters) {
  if (!_started) return;
  // The caller's parameters are const, so the revenue fields are added to a copy.
  Value report = parameters;
  report.Set("network", revenue.network);
  report.Set("mediation", revenue.mediation);
  report.Set("currency", revenue.currency);
  report.Set("revenue", revenue.amount);
  journal->Add("ad_revenue", report);
}

void LocalAttribution::WriteLog(std::string_view line) {
  if (_debug) Log::Info("[Attribution] {}", line);
}

void LocalImpressionAnalytics::Describe(Fields& fields) {
  fields.Required("journal", journal);
  fields("dependencyStatus", dependencyStatus);
}

void LocalImpressionAnalytics::CheckDependencies(Life owner, std::function<void(DependencyStatus)> onChecked) {
  // The status is copied now, so changing the field later does not alter an answer already on its
  // way.
  OnNextFrame(owner, [onChecked = std::move(onChecked), status = dependencyStatus] { onChecked(status); });
}

void LocalImpressionAnalytics::LogEvent(std::string_view name, const Value& parameters) {
  if (_collecting) journal->Add(name, parameters);
}

}  // namespace cinder
