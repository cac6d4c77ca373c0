#pragma once

// The three analytics services, each writing to the journal. Nothing leaves the machine.

#include "services/analytics.h"
#include "services/local/analytics_journal.h"

namespace cinder {

/// Journals the game's events, once it has been activated with a key.
class LocalAppAnalytics : public Component, public IAppAnalytics {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { Instance = this; }

  void Activate(const std::string& key) override;
  void ReportEvent(std::string_view name, const Value& parameters) override;
  void SendEventsBuffer() override { journal->Flush(); }

 private:
  Ref<AnalyticsJournal> journal;

  bool _active = false;
};

/// Journals revenue as "ad_revenue", once it has been started with a key.
class LocalAttribution : public Component, public IAttribution {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { Instance = this; }

  void SetDebugMode(bool debug) override { _debug = debug; }
  void Start(const std::string& developerKey) override;
  void EnableConsentDataCollection() override { WriteLog("Consent data will be collected."); }
  void LogAdRevenue(const AdRevenue& revenue, const Value& parameters) override;
  void WriteLog(std::string_view line) override;

 private:
  Ref<AnalyticsJournal> journal;

  bool _debug = false;
  bool _started = false;
};

/// Journals impressions while collection is enabled.
class LocalImpressionAnalytics : public Component, public IImpressionAnalytics {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { Instance = this; }

  void CheckDependencies(Life owner, std::function<void(DependencyStatus)> onChecked) override;
  void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
  void LogEvent(std::string_view name, const Value& parameters) override;

 private:
  Ref<AnalyticsJournal> journal;
  DependencyStatus dependencyStatus = DependencyStatus::Available;

  bool _collecting = false;
};

}  // namespace cinder
