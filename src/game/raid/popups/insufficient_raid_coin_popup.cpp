/*
 * Shows an offer of raid coins and, once the advert has been paid, hands the amount back to
 * RaidManager, which does the crediting and the counting. The popup itself changes neither the
 * wallet nor the limit.
 */
#include "game/raid/popups/insufficient_raid_coin_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/adverts/pay_with_advert.h"
#include "game/core/sound/sounds.h"
#include "game/raid/raid_manager.h"

namespace cinder {

void InsufficientRaidCoinPopup::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("headerText", headerText);
  fields.Required("amountText", amountText);
  fields.Required("remainsText", remainsText);
  fields.Required("giveUpButton", giveUpButton);
  fields.Required("claimButton", claimButton);
}

void InsufficientRaidCoinPopup::Initialize(int reward, int remains) {
  // Kept for the claim, so that the amount credited is the one shown, not a new draw.
  _rewardAmount = reward;
  headerText->SetText(fmt::format("Obtained {} Silver Coins", reward));
  amountText->SetText(fmt::format("x{}", reward));
  remainsText->SetText(fmt::format("Remains {}", remains));
  CloseOn(*giveUpButton);
  claimButton->OnClick.Subscribe(this, &InsufficientRaidCoinPopup::OnClaimClicked);
}

void InsufficientRaidCoinPopup::OnClaimClicked() {
  const auto claim = [this] {
    RaidManager::Instance->ClaimRaidCoinAdReward(_rewardAmount);
    UiSound::Click();
    DestroyPopup();
  };
  // The claim runs only when the advert is paid; otherwise the error sound plays and the popup
  // stays open.
  PayWithAdvert(this, "raid_coin_reward", {giveUpButton, claimButton}, claim, UiSound::Error);
}

}  // namespace cinder
