#pragma once

#include "engine/scene/component.h"
#include "services/analytics.h"
#include "services/mediation.h"

namespace cinder::KestruneAnalytics {

/// Starts the attribution service, and tells it what every impression earned.
class AttributionComp : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init();
  static void SetAdRevenue(const MediatedAd& ad);

 private:
  bool m_debugMode = false;
};

/// Reports every impression that earned something to the second analytics service.
class ImpressionAnalyticsComp : public Component {
 public:
  void OnStart() override;

  bool Initialized() const { return m_initialized; }

 private:
  void HandleDependenciesChecked(DependencyStatus status);
  static void ReportImpression(const MediatedAd& ad);

  bool m_initialized = false;
};

}  // namespace cinder::KestruneAnalytics
