/*
 * Implements the offer popups on a common base that wires the two buttons, delays the refusal and
 * closes on a grant. Accept only starts the purchase in a service; the popup closes when the
 * service's signal comes back, so a grant made elsewhere closes it as well. Each derived
 * Initialize calls its base, without which the buttons would do nothing.
 */
#include "game/offers/popups/offer_popups.h"

#include "engine/time/timer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/adverts/ads_service.h"
#include "game/core/popups/tap_grace.h"
#include "game/core/sound/sounds.h"
#include "game/core/timers/global_timer_tick.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/offers/full_no_ads_offer_service.h"
#include "game/offers/offer_manager.h"
#include "game/offers/vip_status_service.h"

namespace cinder {
namespace {

/// "12,500", for an amount that is not negative.
std::string Grouped(int amount) {
  std::string digits = std::to_string(amount);
  // Commas go in from the right, so earlier positions stay valid: 1250000 becomes 1250,000 and
  // then 1,250,000. The loop stops at three digits or fewer, so 500 stays as it is and the
  // unsigned index cannot wrap.
  for (size_t group = digits.size(); group > 3; group -= 3) digits.insert(group - 3, ",");
  return digits;
}

}  // namespace

void ListBundleRewards(Label& tickets, Label& coins, Label& diamonds, Label& chests) {
  // The amounts are read from the service that grants them, so the text and the grant cannot drift
  // apart. The service must already exist.
  const FullNoAdsOfferService& bundle = *FullNoAdsOfferService::Instance;
  tickets.SetText(fmt::format("+ {} SKIP RV", Grouped(bundle.ADTicketReward())));
  coins.SetText(fmt::format("+ {} GOLD COINS", Grouped(bundle.CoinReward())));
  diamonds.SetText(fmt::format("+ {} DIAMONDS", Grouped(bundle.PremiumReward())));
  chests.SetText(fmt::format("+ {}x MEGA CHEST", Grouped(bundle.MegaChestReward())));
}

void OfferPopup::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("acceptButton", acceptButton);
  fields.Required("noThanksButton", noThanksButton);
}

void OfferPopup::OnEnable() {
  // Hidden again on each enable, so a popup that was covered and comes back makes the player wait
  // the full 2.5 seconds once more.
  noThanksButton->GetObject().SetActive(false);
  After(
      WhileEnabled(), OfferManager::NoThanksDelay,
      [this] {
        noThanksButton->GetObject().SetActive(true);
        TapGrace::Begin(noThanksButton->GetObject());
      },
      Clock::Unscaled);
}

void OfferPopup::Initialize() {
  // Accept is virtual, so this one subscription starts whichever purchase the derived popup
  // defines.
  acceptButton->OnClick.Subscribe(this, [this] { Accept(); });
  CloseOn(*noThanksButton);
}

void OfferPopup::CloseWhen(Signal<>& granted, bool click) {
  granted.Subscribe(this, [this, click] {
    // A popup may listen to more than one signal; if a second arrives after closing, it makes no
    // further click.
    if (click && !IsClosed()) UiSound::Click();
    DestroyPopup();
  });
}

void OfferNoAdsPopup::Initialize() {
  OfferPopup::Initialize();
  CloseWhen(AdsService::Instance->OnNoAdsPurchased, true);
  // The full bundle also removes interstitials, so buying it makes this offer pointless and closes
  // it.
  CloseWhen(AdsService::Instance->OnFullNoAdsPurchased, true);
}

void OfferNoAdsPopup::Accept() { AdsService::Instance->PurchaseNoAds(); }

void OfferCloneNoAdsPopup::Describe(Fields& fields) {
  OfferNoAdsPopup::Describe(fields);
  fields.Required("coinText", coinText);
  fields.Required("raidCoinText", raidCoinText);
  fields("coinReward", coinReward);
  fields("adticketReward", adticketReward);
}

void OfferCloneNoAdsPopup::Initialize() {
  OfferNoAdsPopup::Initialize();
  coinText->SetText(std::to_string(coinReward));
  raidCoinText->SetText(std::to_string(adticketReward));
}

void OfferCloneNoAdsPopup::Accept() {
  // Without this check, another tap after the purchase would pay the coins and tickets again.
  if (AdsService::Instance->IsNoAdsPurchased()) return;
  SaveController::Instance->InOneWrite([this] {
    // The qualified name calls the base version directly; a plain Accept() would dispatch back to
    // this method and recurse without end.
    OfferNoAdsPopup::Accept();
    CurrenciesController::Instance->Add(CurrencyType::Coin, coinReward);
    CurrenciesController::Instance->Add(CurrencyType::ADTicket, adticketReward);
  });
}

void OfferFullNoAdsPopup::Describe(Fields& fields) {
  OfferPopup::Describe(fields);
  fields.Required("timerText", timerText);
  fields.Required("coinRewardText", coinRewardText);
  fields.Required("premiumRewardText", premiumRewardText);
  fields.Required("megaChestRewardText", megaChestRewardText);
  fields.Required("adTicketRewardText", adTicketRewardText);
}

void OfferFullNoAdsPopup::Initialize() {
  FullNoAdsOfferService& bundle = *FullNoAdsOfferService::Instance;
  // IsActive renews an ended window, so it is false only when the bundle has been granted. Leaving
  // here comes before any subscription or timer is made.
  if (!bundle.IsActive()) {
    DestroyPopup();
    return;
  }
  OfferPopup::Initialize();
  CloseWhen(bundle.OnPurchased, false);
  // Has to precede the first UpdateCountdown, so that the text starts from the restarted window.
  // On later popups it changes nothing.
  bundle.ResetTimerOnFirstPopup();
  UpdateCountdown();
  GlobalTimerTick::Instance->RegisterTimer(this, [this] { UpdateCountdown(); });
  ListBundleRewards(*adTicketRewardText, *coinRewardText, *premiumRewardText, *megaChestRewardText);
}

void OfferFullNoAdsPopup::Accept() { FullNoAdsOfferService::Instance->TryPurchase(); }

void OfferFullNoAdsPopup::UpdateCountdown() const {
  timerText->SetText(FullNoAdsOfferService::Instance->CountdownText());
}

void OfferVipPopup::Describe(Fields& fields) {
  OfferPopup::Describe(fields);
  fields.Required("adTicketRewardText", adTicketRewardText);
  fields.Required("megachestRewardText", megachestRewardText);
  fields.Required("coinsRewardText", coinsRewardText);
}

void OfferVipPopup::Initialize() {
  OfferPopup::Initialize();
  VipStatusService& vip = *VipStatusService::Instance;
  // Closes without a click, as the bundle's popup does.
  CloseWhen(vip.OnPurchased, false);
  adTicketRewardText->SetText(fmt::format("{} SKIP RV TICKETS", Grouped(vip.ADTicketsReward())));
  megachestRewardText->SetText(fmt::format("{}x MEGA CHEST", Grouped(vip.MegaChestReward())));
  coinsRewardText->SetText(fmt::format("{} GOLD COINS", Grouped(vip.CoinsReward())));
}

void OfferVipPopup::Accept() { VipStatusService::Instance->Purchase(); }

}  // namespace cinder
