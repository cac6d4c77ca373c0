/*
 * Runs a coffee break in three steps: a short wait, the interstitial, then a claim that pays
 * coins. The claim button's interactable state is the gate between them, closed in Initialize and
 * opened by the advert's callback. Whoever creates the popup must call Initialize, as it supplies
 * the amount and the claim callback.
 */
#include "game/offers/popups/interstitial_coffee_break_popup.h"

#include "engine/base/log.h"
#include "engine/time/timer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/adverts/ads_service.h"
#include "game/core/sound/sounds.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/core/widgets/clickable_area.h"

namespace cinder {

void InterstitialCoffeeBreakPopup::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("rewardText", rewardText);
  fields.Required("claimButton", claimButton);
  fields("backgroundClickCatcher", backgroundClickCatcher);
}

void InterstitialCoffeeBreakPopup::OnEnable() {
  constexpr Seconds Warning = 1;
  // Uncovered after its advert, the popup only waits for the claim.
  if (!_advertStarted)
    After(
        WhileEnabled(), Warning, [this] { ShowAdvert(); }, Clock::Unscaled);
}

void InterstitialCoffeeBreakPopup::Initialize(int reward, std::function<void()> onRewardClaim) {
  _rewardAmount = reward;
  _onRewardClaim = std::move(onRewardClaim);
  rewardText->SetText(fmt::format("+{}", reward));
  claimButton->SetInteractable(false);
  claimButton->OnClick.Subscribe(this, &InterstitialCoffeeBreakPopup::HandleClaim);
  if (backgroundClickCatcher) {
    backgroundClickCatcher->OnClicked.Subscribe(this, &InterstitialCoffeeBreakPopup::HandleClaim);
  } else {
    Log::Warning("[InterstitialCoffeeBreakPopup] Поле backgroundClickCatcher не назначено в инспекторе.");
  }
}

void InterstitialCoffeeBreakPopup::ShowAdvert() {
  AdsService& ads = *AdsService::Instance;
  // Checked again because the advert may have gone, or interstitials been turned off, during the
  // wait.
  if (ads.IsInterstitialOff() || !ads.IsInterstitialReady()) {
    // Raised before the popup is destroyed, so the subscriber hears of the failure first.
    OnAdFail.Raise();
    DestroyPopup();
    return;
  }
  _advertStarted = true;
  // The callback holds the button and not the popup, and tests it, because the popup may be gone
  // when the advert ends.
  ads.TryShowInterstitial([button = claimButton] {
    if (button) button->SetInteractable(true);
  });
}

void InterstitialCoffeeBreakPopup::HandleClaim() {
  // Background taps land here too, so this check keeps them from claiming before the advert is
  // over.
  if (!claimButton->IsInteractable()) return;
  UiSound::Play(SoundEffectType::PurchaseCoinsSound);
  CurrenciesController::Instance->Add(CurrencyType::Coin, _rewardAmount);
  _onRewardClaim();
  DestroyPopup();
}

}  // namespace cinder
