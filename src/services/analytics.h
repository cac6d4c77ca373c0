#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/named_enum.h"
#include "engine/base/signal.h"
#include "engine/base/value.h"
#include "services/service.h"

namespace cinder {

/// The service that counts what players do. It keeps events in a buffer until it is told to send them.
class IAppAnalytics : public Service<IAppAnalytics> {
 public:
  virtual void Activate(const std::string& key) = 0;
  virtual void ReportEvent(std::string_view name, const Value& parameters) = 0;
  virtual void SendEventsBuffer() = 0;
};

struct AdRevenue {
  std::string network;
  std::string mediation;
  std::string currency;
  double amount = 0;
};

NAMED_ENUM(AttributionNotice, ConversionDataReceived, ConversionDataFailed, AppOpenAttributionReceived,
           AppOpenAttributionFailed);

/// The service that learns where a player came from, and what the player has earned the publisher.
class IAttribution : public Service<IAttribution> {
 public:
  Signal<AttributionNotice> OnNotice;

  virtual void SetDebugMode(bool debug) = 0;
  virtual void Start(const std::string& developerKey) = 0;
  virtual void EnableConsentDataCollection() = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const Value& parameters) = 0;
  /// To the service's own log, which is kept only in debug mode.
  virtual void WriteLog(std::string_view line) = 0;
};

NAMED_ENUM(DependencyStatus, Available, Missing, Outdated);

/// The second analytics service, which counts paid impressions.
class IImpressionAnalytics : public Service<IImpressionAnalytics> {
 public:
  virtual void CheckDependencies(Life owner, std::function<void(DependencyStatus)> onChecked) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, const Value& parameters) = 0;
};

}  // namespace cinder
