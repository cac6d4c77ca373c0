/*
 * Adds the publisher's settings asset and its components to the type registry in a single call.
 */
#include "publisher/register.h"

#include "engine/content/type_registry.h"
#include "publisher/adverts/ads_manager.h"
#include "publisher/adverts/consent_settings_button.h"
#include "publisher/analytics/analytics_manager.h"
#include "publisher/analytics/app_analytics_comp.h"
#include "publisher/analytics/revenue_reporters.h"
#include "publisher/kestrune_custom_settings.h"

namespace cinder {

void RegisterPublisher(TypeRegistry& types) {
  using namespace Kestrune;
  using namespace KestruneAnalytics;
  // The settings asset goes through the same Add as the components. A new publisher type needs a
  // place in one of these lists.
  types.Add<KestruneCustomSettings, AdsManager, MediationComp, ConsentSettingsButton>();
  types.Add<AnalyticsManager, AppAnalyticsComp, AttributionComp, ImpressionAnalyticsComp>();
}

}  // namespace cinder
