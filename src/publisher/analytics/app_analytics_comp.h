#pragma once

#include <string_view>

#include "engine/base/value.h"
#include "engine/scene/component.h"
#include "publisher/adverts/ad_info.h"
#include "services/mediation.h"

namespace cinder::KestruneAnalytics {

/// Activates the app-analytics service, and puts events into the form in which it takes them.
class AppAnalyticsComp : public Component {
 public:
  static Value GetAdAttributes(const Kestrune::AdInfo& info);

  void Describe(Fields& fields) override;
  void OnEnable() override;

  void SendCustomEvent(std::string_view name, const Value& parameters, bool sendEventsBuffer) const;
  void VideoAdAvailable(const Kestrune::AdInfo& info) const;
  void VideoAdStarted(const Kestrune::AdInfo& info) const;
  void VideoAdWatched(const Kestrune::AdInfo& info) const;
  void VideoAdError(const MediatedAd& ad, const MediationError& error, std::string_view placement) const;

 private:
  bool m_debugLogsOnDevice = false;  // also write each event to the log
};

}  // namespace cinder::KestruneAnalytics
