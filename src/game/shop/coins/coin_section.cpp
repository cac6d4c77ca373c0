/*
 * Draws one coin offer in one of four states and passes clicks to the callback it was given. Setup
 * fixes the slot's kind, cost, amount and handler; Refresh then works out the state from the day's
 * claims and sets button, icon, badge and overlay to match. Setup has to come first, since Refresh
 * reads what it stored.
 */
#include "game/shop/coins/coin_section.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/widgets/notification_badge.h"

namespace cinder {

void CoinSection::Describe(Fields& fields) {
  fields.Required("coinIcon", coinIcon);
  fields.Required("amountText", amountText);
  fields.Required("adIcon", adIcon);
  fields.Required("buttonText", buttonText);
  fields.Required("actionButton", actionButton);
  fields.Required("badge", badge);
  fields.Required("soldOutOverlay", soldOutOverlay);
}

void CoinSection::Setup(int coinAmount, bool isFreeSlot, int premiumCost, std::function<void()> onClick) {
  _isFreeSlot = isFreeSlot;
  _premiumCost = premiumCost;
  amountText->SetText(fmt::format("x{}", coinAmount));
  // Setup runs again each time the shop is enabled, so the old handler goes first; otherwise one
  // click could buy twice.
  actionButton->OnClick.Unsubscribe(this);
  actionButton->OnClick.Subscribe(this, std::move(onClick));
}

void CoinSection::Refresh(bool firstFreeAvailable, int remainingAd) {
  const SlotState state = DetermineState(firstFreeAvailable, remainingAd);
  soldOutOverlay->SetActive(state == SlotState::SoldOut);
  actionButton->GetObject().SetActive(state != SlotState::SoldOut);
  adIcon->GetObject().SetActive(state == SlotState::AdAvailable || state == SlotState::Paid);
  badge->SetShown(state == SlotState::FirstFree);
  switch (state) {
    case SlotState::FirstFree: buttonText->SetText("CLAIM"); break;
    case SlotState::AdAvailable: buttonText->SetText(fmt::format("FREE({})", remainingAd)); break;
    case SlotState::Paid: buttonText->SetText(std::to_string(_premiumCost)); break;
    // The button is hidden in this state, so its text can stay as it was.
    case SlotState::SoldOut: break;
  }
}

Vec2 CoinSection::GetIconWorldPos() const { return coinIcon->Position(); }

const Sprite* CoinSection::GetIconSprite() const { return coinIcon->GetSprite(); }

CoinSection::SlotState CoinSection::DetermineState(bool firstFreeAvailable, int remainingAd) const {
  if (!_isFreeSlot) return SlotState::Paid;
  // The outright claim goes before adverts. Once it is made, 3 adverts left give AdAvailable and
  // "FREE(3)", and 0 gives SoldOut.
  if (firstFreeAvailable) return SlotState::FirstFree;
  return remainingAd > 0 ? SlotState::AdAvailable : SlotState::SoldOut;
}

}  // namespace cinder
