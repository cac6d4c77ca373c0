/*
 * Shows one daily offer and turns a click into a purchase, a free claim or an advert claim. Setup
 * copies the offer and picks the special or the fragment layout; HandleClick later decides from
 * that copy what to ask of the manager. All three ways end in Deliver, which claims and grants in
 * one save write and then starts the flight. A successful claim makes the manager announce its
 * change, which can call Setup again before Deliver is done.
 */
#include "game/shop/daily/daily_item_slot.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/adverts/pay_with_advert.h"
#include "game/core/save/save_controller.h"
#include "game/core/wallet/currency_sprites_data.h"
#include "game/core/widgets/gray_scale_toggle.h"
#include "game/items/item_config_group.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/rewards/fragment_item_ui.h"
#include "game/rewards/reward_fly_spawner.h"
#include "game/shop/daily/daily_items_manager.h"

namespace cinder {

void DailyItemSlot::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("slotNameText", slotNameText);
  fields.Required("amountText", amountText);
  fields.Required("currencyIcon", currencyIcon);
  fields.Required("priceText", priceText);
  fields.Required("adIcon", adIcon);
  fields.Required("freeBadge", freeBadge);
  fields.Required("actionButton", actionButton);
  fields.Required("grayToggle", grayToggle);
  fields.Required("soldOutOverlay", soldOutOverlay);
  fields("tile", tile);
}

// Subscribed once for the slot's life: the handler reads _data at the click, so Setup need not
// replace it.
void DailyItemSlot::OnCreate() { actionButton->OnClick.Subscribe(this, &DailyItemSlot::HandleClick); }

void DailyItemSlot::Setup(const DailyItemData& data) {
  _data = data;
  const bool special = _data.category == DailyItemCategory::SpecialFree;
  currencyIcon->GetObject().SetActive(!special);
  // The advert icon appears only between the free claim and the last advert claim.
  adIcon->SetActive(special && !_data.freeAvailable && _data.HasAdClaims());
  freeBadge->SetActive(special && _data.freeAvailable);
  if (special) {
    ShowSpecial();
  } else {
    ShowFragments();
  }
}

void DailyItemSlot::ShowSpecial() {
  priceText->SetText("CLAIM");
  // After 4 adverts this reads "Ads left: 6". While the free claim is open, the badge speaks for
  // it and the text is empty.
  amountText->SetText(
      _data.freeAvailable ? "" : fmt::format("Ads left: {}", DailyItemData::MaxAdCount - _data.adWatchCount));
  SetSoldOut(!_data.freeAvailable && !_data.HasAdClaims());
}

void DailyItemSlot::ShowFragments() {
  const EquipmentProgressionSystem& equipment = DailyItemsManager::Instance->Equipment();
  // The item has to exist: drawn offers come from the equipment itself, and loaded ones have
  // passed AreSound.
  const ItemProgress& item = *equipment.GetItemProgress(_data.itemType);
  const ItemConfig* config = equipment.ConfigGroup().GetTypeData(_data.itemType);
  if (tile) tile->SetData(item, _data.amount);
  // An item without a config is shown as "Item piece".
  slotNameText->SetText((config != nullptr ? config->DisplayName() : "Item") + " piece");
  icon->SetSprite(item.FragmentIcon());
  amountText->SetText(fmt::format("x{}", _data.amount));
  currencyIcon->SetSprite(equipment.CurrencyData()->GetSprite(_data.currency));
  priceText->SetText(std::to_string(_data.price));
  SetSoldOut(_data.isPurchased);
}

void DailyItemSlot::SetSoldOut(bool soldOut) {
  soldOutOverlay->SetActive(soldOut);
  grayToggle->SetGray(soldOut);
  // Hiding the button also keeps a sold-out offer from being clicked.
  actionButton->GetObject().SetActive(!soldOut);
}

void DailyItemSlot::HandleClick() {
  DailyItemsManager& manager = *DailyItemsManager::Instance;
  if (_data.category == DailyItemCategory::Fragment) {
    const SoundEffectType sound = _data.currency == CurrencyType::Coin ? SoundEffectType::PurchaseCoinsSound
                                                                       : SoundEffectType::PurchasePremiumSound;
    // The id is passed as a view into _data, which Setup may overwrite when the purchase is
    // announced. PurchaseFragment therefore must not read it after raising OnItemsUpdated.
    Deliver([&] { return manager.PurchaseFragment(_data.id); }, FlyTargetId::Fragments, sound);
  } else if (!_data.freeAvailable && _data.HasAdClaims()) {
    TryClaimViaAd();
  } else {
    // Also reached by a special with nothing left; the manager then answers null and Deliver plays
    // the error sound.
    Deliver([&] { return manager.ClaimSpecialFreeReward(); }, FlyTargetId::Premium,
            SoundEffectType::PurchasePremiumSound);
  }
}

void DailyItemSlot::TryClaimViaAd() {
  const auto claim = [this] {
    Deliver([] { return DailyItemsManager::Instance->ClaimSpecialAdReward(); }, FlyTargetId::Premium,
            SoundEffectType::PurchasePremiumSound);
  };
  PayWithAdvert(this, "daily_special_claim", {actionButton}, claim, UiSound::Error);
}

void DailyItemSlot::Deliver(const std::function<std::shared_ptr<IReward>()>& claim, FlyTargetId target,
                            SoundEffectType sound) {
  std::shared_ptr<IReward> reward;
  std::function<void()> show;
  // The claim saves the manager's state and Grant pays out. Held in one write, an offer cannot be
  // saved as used without its reward. Both results are locals filled by reference, so the lambda
  // has to finish before the check below.
  SaveController::Instance->InOneWrite([&] {
    reward = claim();
    if (reward) show = reward->Grant(1);
  });
  if (!reward) {
    UiSound::Error();
    return;
  }
  UiSound::Play(sound);
  // Picture and amount come from the reward, not from _data, which may have been set up anew by
  // now.
  RewardFlySpawner::Instance->Spawn(reward->FlyIcon(), reward->VisualAmount(), icon->Position(), target,
                                    [show = std::move(show)](int /*amount*/) { show(); });
}

}  // namespace cinder
