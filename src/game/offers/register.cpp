/*
 * Adds the offers' managers, services and popups to the TypeRegistry it is given, in four calls
 * grouped by subject. Each class is a template argument, so a new one needs its header included
 * here as well as its name in a call.
 */
#include "game/offers/register.h"

#include "engine/content/type_registry.h"
#include "game/offers/full_no_ads_offer_service.h"
#include "game/offers/in_app_review_manager.h"
#include "game/offers/interstitial_manager.h"
#include "game/offers/offer_manager.h"
#include "game/offers/popups/interstitial_coffee_break_popup.h"
#include "game/offers/popups/offer_popups.h"
#include "game/offers/popups/rate_us_popup.h"
#include "game/offers/rate_us.h"
#include "game/offers/vip_status_service.h"

namespace cinder {

void RegisterOffers(TypeRegistry& types) {
  types.Add<InterstitialManager, InterstitialCoffeeBreakPopup>();
  types.Add<OfferManager, FullNoAdsOfferService, VipStatusService>();
  types.Add<OfferNoAdsPopup, OfferCloneNoAdsPopup, OfferFullNoAdsPopup, OfferVipPopup>();
  types.Add<RateUs, RateUsPopup, InAppReviewManager>();
}

}  // namespace cinder
