/*
 * Enters the local service components in the given type registry, grouped by area, with the
 * advert, banner and consent screens beside the mediation that instantiates them.
 */
#include "services/register.h"

#include "engine/content/type_registry.h"
#include "services/local/advert_screens.h"
#include "services/local/local_analytics.h"
#include "services/local/local_device_services.h"
#include "services/local/local_mediation.h"

namespace cinder {

void RegisterServices(TypeRegistry& types) {
  types.Add<LocalMediation, AdvertScreen, BannerStrip, ConsentDialog>();
  types.Add<AnalyticsJournal, LocalAppAnalytics, LocalAttribution, LocalImpressionAnalytics>();
  types.Add<LocalSocialSdk, LocalStoreReview, LocalVibration>();
}

}  // namespace cinder
