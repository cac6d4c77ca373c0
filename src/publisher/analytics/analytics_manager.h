#pragma once

#include <string_view>

#include "engine/base/value.h"
#include "engine/scene/component.h"

namespace cinder {
struct MediatedAd;
struct MediationError;
namespace Kestrune {
struct AdInfo;
}
}  // namespace cinder

namespace cinder::KestruneAnalytics {

class AppAnalyticsComp;

/// The publisher's entry point for analytics. It sends the game's events, and every step of every advert.
class AnalyticsManager : public Component {
 public:
  static constexpr std::string_view VERSION = "1.0.9";

  /// `CustomEvent("chapter_complete", Value::Map({{"chapter", 2}}), true)`
  static void CustomEvent(std::string_view eventName, const Value& parameters = {}, bool bSendEventsBuffer = false);
  static void OnAdAvailableEvent(const Kestrune::AdInfo& info);
  static void OnAdStartedEvent(const Kestrune::AdInfo& info);
  static void OnAdWatchedEvent(const Kestrune::AdInfo& info);
  static void OnAdErrorEvent(const MediatedAd& ad, const MediationError& error, const Kestrune::AdInfo& info);

  static bool Exist() { return _instance.IsAlive(); }
  /// Makes a manager if there is none.
  static AnalyticsManager& Instance();
  static void Destroy();

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

  void Init();
  bool UsesAutoInit() const { return useAutoInit; }
  void SubscribeToAdsManager();

 private:
  /// Null, with an error line, if there is nothing to send events through.
  static AppAnalyticsComp* Sender();

  static inline Ref<AnalyticsManager> _instance;

  bool useAutoInit = true;  // once the mediation service has started
  bool subscribeToAdsOnStart = true;

  bool m_initialized = false;
  Scope _advertSubscriptions;
};

}  // namespace cinder::KestruneAnalytics
