/*
 * Offers two ways to open an advert slot: an advert, which unlocks it temporarily, or the offer
 * that goes with the slot. The advert path changes only the progression, and the equipment screen
 * and the slot's lid learn of it through the progression's signal. The popup closes after a
 * finished advert or once an offer is shown, and stays open otherwise.
 */
#include "game/equipment/popups/ad_slot_unlock_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/adverts/ads_service.h"
#include "game/adverts/pay_with_advert.h"
#include "game/core/game_logger.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sounds.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/offers/full_no_ads_offer_service.h"
#include "game/offers/offer_manager.h"
#include "game/offers/vip_status_service.h"

namespace cinder {
namespace {

/// The offer that opens an advert slot for good, unless the player has it already.
std::optional<PopupsName> OfferFor(int adIndex) {
  // One advert slot belongs to the VIP offer; every other index goes with the bundle.
  if (adIndex == EquipmentProgressionSystem::VipSlotIndex) {
    return VipStatusService::Instance->IsVip() ? std::nullopt : std::optional(PopupsName::OfferVip);
  }
  // Asking whether the bundle is on offer also renews its window, if that has run out.
  const bool onOffer = !AdsService::Instance->IsFullNoAds() && FullNoAdsOfferService::Instance->IsActive();
  // No offer comes back both when adverts are already gone for good and when the bundle is not
  // active.
  return onOffer ? std::optional(PopupsName::OfferFullNoAds) : std::nullopt;
}

}  // namespace

void AdSlotUnlockPopup::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("_title", _title);
  fields.Required("_watchAdButton", _watchAdButton);
  fields.Required("_offerButton", _offerButton);
  fields.Required("_closeButton", _closeButton);
}

void AdSlotUnlockPopup::Initialize(EquipmentProgressionSystem& progression, int adIndex) {
  _progression = &progression;
  _adIndex = adIndex;
  // Indices start at 0 but the title counts from 1: were `kBaseSlots` 4, advert index 0 would read
  // "#5".
  _title->SetText(fmt::format("UNLOCK SLOT #{}?", EquipmentProgressionSystem::kBaseSlots + adIndex + 1));
  // An advert for a slot that is already open would buy nothing.
  _watchAdButton->SetInteractable(!progression.IsAdSlotUnlocked(adIndex));
  _watchAdButton->OnClick.Subscribe(this, &AdSlotUnlockPopup::OnWatchAdClick);
  _offerButton->OnClick.Subscribe(this, &AdSlotUnlockPopup::OnOfferClick);
  CloseOn(*_closeButton);
}

void AdSlotUnlockPopup::OnWatchAdClick() {
  UiSound::Click();
  // Runs once the advert has been paid in full. Closing comes last, as the unlock still reads the
  // popup's fields.
  const auto unlock = [this] {
    // At once: a sudden death must not close again what the advert opened.
    SaveController::Instance->InOneWrite([this] { _progression->UnlockAdSlotTemporary(_adIndex); });
    DestroyPopup();
  };
  // All three buttons are handed over for the advert's duration. A failed advert only logs,
  // leaving the popup there for another try.
  PayWithAdvert(
      this, fmt::format("unlock_slot_{}", _adIndex), {_watchAdButton, _offerButton, _closeButton}, unlock,
      [] { GameLogger::Log("[AdSlotUnlockPopup] Ad not completed or failed. Make button interactable again."); });
}

void AdSlotUnlockPopup::OnOfferClick() {
  // Worked out at the tap, not on opening, so a purchase or an expiry in between is taken into
  // account. With no offer the tap does nothing: no sound, and the popup stays.
  const std::optional<PopupsName> offer = OfferFor(_adIndex);
  if (!offer) return;
  OfferManager::Instance->ShowOffer(*offer);
  UiSound::Click();
  DestroyPopup();
}

}  // namespace cinder
