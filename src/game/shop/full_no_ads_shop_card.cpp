/*
 * Fills the bundle's reward labels each time the card is enabled and keeps its countdown text
 * current on the global tick. The tick and the button's handler are both tied to `WhileEnabled()`,
 * so every enabling sets them up anew. The countdown's wording and the purchase belong to the
 * offer service.
 */
#include "game/shop/full_no_ads_shop_card.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/core/timers/global_timer_tick.h"
#include "game/offers/full_no_ads_offer_service.h"
#include "game/offers/popups/offer_popups.h"

namespace cinder {

void FullNoAdsShopCard::Describe(Fields& fields) {
  fields.Required("timerText", timerText);
  fields.Required("coinLabel", coinLabel);
  fields.Required("premiumLabel", premiumLabel);
  fields.Required("megaChestRewardLabel", megaChestRewardLabel);
  fields.Required("adTicketRewardText", adTicketRewardText);
  fields.Required("acceptButton", acceptButton);
}

void FullNoAdsShopCard::OnEnable() {
  ListBundleRewards(*adTicketRewardText, *coinLabel, *premiumLabel, *megaChestRewardLabel);
  // Called once directly, so that the text is right before the first tick.
  UpdateCountdown();
  GlobalTimerTick::Instance->RegisterTimer(WhileEnabled(), [this] { UpdateCountdown(); });
  acceptButton->OnClick.Subscribe(WhileEnabled(), [] { FullNoAdsOfferService::Instance->TryPurchase(); });
}

void FullNoAdsShopCard::UpdateCountdown() { timerText->SetText(FullNoAdsOfferService::Instance->CountdownText()); }

}  // namespace cinder
