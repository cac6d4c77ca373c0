/*
 * Decides which no-ads offers are visible by asking the services afresh each time, with no answer
 * kept here. `RefreshSections` runs at the start, after each of three purchase signals and on the
 * global tick. The tick catches an offer that runs out, which none of those signals reports.
 */
#include "game/shop/shop_ui.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "game/adverts/ads_service.h"
#include "game/core/game_logger.h"
#include "game/core/sound/sounds.h"
#include "game/core/timers/global_timer_tick.h"
#include "game/offers/full_no_ads_offer_service.h"
#include "game/shop/full_no_ads_shop_card.h"

namespace cinder {

void ShopUI::Describe(Fields& fields) {
  fields.Required("noAdsSection", noAdsSection);
  fields.Required("acceptButton", acceptButton);
  fields.Required("fullNoAdsSection", fullNoAdsSection);
  fields.Required("fullNoAdsCard", fullNoAdsCard);
}

void ShopUI::Initialize() {
  GameLogger::Log("ShopUI: инициализация.");
  RefreshSections();
  AdsService::Instance->OnNoAdsPurchased.Subscribe(this, &ShopUI::RefreshSections);
  AdsService::Instance->OnFullNoAdsPurchased.Subscribe(this, &ShopUI::RefreshSections);
  FullNoAdsOfferService::Instance->OnPurchased.Subscribe(this, &ShopUI::RefreshSections);
  GlobalTimerTick::Instance->RegisterTimer(this, [this] { RefreshSections(); });
  acceptButton->OnClick.Subscribe(this, [] {
    UiSound::Click();
    AdsService::Instance->PurchaseNoAds();
  });
}

void ShopUI::RefreshSections() {
  const AdsService& adverts = *AdsService::Instance;
  // Owning full no-ads hides both offers, while owning plain no-ads hides only the first, so the
  // bundle can still be offered as a step up.
  const bool bundleOnOffer = FullNoAdsOfferService::Instance->IsActive() && !adverts.IsFullNoAds();
  noAdsSection->SetActive(!adverts.IsNoAdsPurchased() && !adverts.IsFullNoAds());
  fullNoAdsSection->SetActive(bundleOnOffer);
  fullNoAdsCard->GetObject().SetActive(bundleOnOffer);
}

}  // namespace cinder
