/*
 * Lays out the item cards according to the progression and turns drops into changes of the
 * loadout. The progression is the one source of truth: a drop asks it for a change, and
 * `RefreshUI` then places every card anew, whether or not the change was accepted. `Initialize`
 * must run once, before the cards are used, as it numbers the slots and creates the cards.
 * Upgrades, unlocked advert slots and the bundle's purchase lead to the same refresh.
 */
#include "game/equipment/equipment_ui.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "game/core/global_events.h"
#include "game/core/popups/ui_factory.h"
#include "game/equipment/ad_slot_overlay.h"
#include "game/equipment/draggable_card.h"
#include "game/equipment/popups/item_details_popup.h"
#include "game/offers/full_no_ads_offer_service.h"
#include "game/tutorial/tutorial_manager.h"

namespace cinder {
namespace {

using Loadout = EquipmentProgressionSystem;

constexpr ItemType LessonItem = ItemType::MachineGun;

}  // namespace

void EquippedSlot::Initialize(EquipmentUI& screen, int slotIndex) {
  _equipmentUI = screen;
  SlotIndex = slotIndex;
}

void EquippedSlot::OnDrop(const PointerEvent& event) {
  const auto* card = event.dragged->Get<DraggableCard>();
  // A card that is still scrolling the collection can be let go over a slot too; that is no drop.
  // The drop has to arrive before the card's `OnEndDrag`, which clears the grip.
  if (card != nullptr && card->IsLifted()) _equipmentUI->HandleDropOnSlot(*card, SlotIndex);
}

void EquipmentUI::Describe(Fields& fields) {
  fields.Required("_equippedSlots", _equippedSlots);
  fields.Required("progression", progression);
  fields.Required("_draggedParent", _draggedParent);
  fields.Required("_collection", _collection);
  fields.Required("_unlockedParent", _unlockedParent);
  fields.Required("_lockedParent", _lockedParent);
  fields.Required("_noSparesHint", _noSparesHint);
  fields.Required("_lockedHeading", _lockedHeading);
  fields.Required("_deployCounter", _deployCounter);
  fields.Required("_itemUIPrefab", _itemUIPrefab);
  fields.Required("_adSlotOverlayPrefab", _adSlotOverlayPrefab);
}

// Enabling can happen more than once, so the subscriptions are tied to the enabled spell and do
// not pile up.
void EquipmentUI::OnEnable() {
  const auto refresh = [this] { RefreshUI(); };
  GlobalEvents::OnEquipMenuOpened.Subscribe(WhileEnabled(), refresh);
  GlobalEvents::OnItemUpgraded.Subscribe(WhileEnabled(), refresh);
  progression->OnAdSlotUnlocked.Subscribe(WhileEnabled(), [this](int /*adIndex*/, bool /*permanent*/) { RefreshUI(); });
  // The service may be absent, and the screen then does without its notice.
  if (FullNoAdsOfferService* bundle = FullNoAdsOfferService::Instance)
    bundle->OnPurchased.Subscribe(WhileEnabled(), refresh);
}

void EquipmentUI::Initialize() {
  for (int slot = 0; slot < Loadout::TotalSlotsCount; ++slot) _equippedSlots[slot]->Initialize(*this, slot);
  CreateAdSlotOverlays();
  for (ItemProgress* item : progression->GetItemsForUI()) {
    // The parent is provisional: the refresh at the end moves each card to its own place.
    auto& card = Instantiate<DraggableCard>(*_itemUIPrefab, _lockedParent);
    card.Initialize(*item, *this);
    _cards.emplace_back(card);
  }
  RefreshUI();
}

void EquipmentUI::CreateAdSlotOverlays() {
  for (int adIndex = 0; adIndex < Loadout::kAdExtraSlots; ++adIndex) {
    if (progression->IsAdSlotUnlocked(adIndex)) continue;
    // Advert slots follow the base ones in the array, so advert index 0 is the slot at
    // `kBaseSlots`.
    Object& slot = _equippedSlots[Loadout::kBaseSlots + adIndex]->GetObject();
    Instantiate<AdSlotOverlay>(*_adSlotOverlayPrefab, &slot).Initialize(*progression, adIndex);
  }
}

void EquipmentUI::RefreshUI() {
  UpdateDeployCounter();
  UpdateAllItemsVisuals();
}

void EquipmentUI::UpdateDeployCounter() {
  // The limit counts advert slots opened for good but not those opened for a while: with one
  // permanent slot it is `kBaseSlots` + 1.
  _deployCounter->SetText(fmt::format("Deploy Equip {}/{}", progression->GetEquippedItems().size(),
                                      Loadout::kBaseSlots + progression->PermanentAdSlotsUnlockedCount()));
}

void EquipmentUI::UpdateAllItemsVisuals() {
  // `RestIn` puts a card last among its siblings, so within each parent the cards keep the order
  // of `GetItemsForUI`. The hint and heading below count children, so they must come after this
  // loop.
  for (DraggableCard* card : _cards) card->RestIn(PlaceOf(card->Progress()));
  _noSparesHint->SetActive(_unlockedParent->Children().empty());
  _lockedHeading->SetActive(!_lockedParent->Children().empty());
}

Object& EquipmentUI::PlaceOf(const ItemProgress& item) const {
  // The slot is asked for first, as an equipped item is unlocked too and would otherwise land
  // among the spares. A negative slot means not equipped.
  const int slot = progression->FindItemSlot(item);
  if (slot >= 0) return _equippedSlots[slot]->GetObject();
  return item.IsUnlocked() ? *_unlockedParent : *_lockedParent;
}

void EquipmentUI::HandleDropOnSlot(const DraggableCard& card, int toSlot) {
  // Both refuse a locked slot, and equipping puts out whatever was in the slot.
  const int fromSlot = progression->FindItemSlot(card.Progress());
  // A spare card is equipped, and one from another slot trades places with what is there: from
  // slot 0 to slot 2 calls `SwapSlots(0, 2)`. Dropped on its own slot, it changes nothing in the
  // loadout.
  if (fromSlot < 0) {
    progression->EquipItemAtSlot(card.Progress(), toSlot);
  } else if (fromSlot != toSlot) {
    progression->SwapSlots(fromSlot, toSlot);
  }
  // Needed even when nothing changed: it takes the card out of the dragged parent, which is how
  // the card's `OnEndDrag` knows that a slot has dealt with the drop.
  RefreshUI();
}

void EquipmentUI::HandleDropOutsideSlots(const DraggableCard& card) {
  // Also reached by a spare card let go in the open; the refresh then simply puts it back in the
  // collection.
  progression->UnequipItem(card.Progress());
  RefreshUI();
}

void EquipmentUI::ShowDetails(ItemProgress& item) {
  // Raised before the popup is made, so the lesson's overlay is told to close before the details
  // open.
  OnShowDetails.Raise(item);
  UIFactory::Instance->CreatePopup<ItemDetailsPopup>(PopupsName::ItemDetails, CanvasParentName::DEFAULT,
                                                     [&item](ItemDetailsPopup& popup) { popup.Initialize(item); });
}

Object* EquipmentUI::GetCardTransform(ItemType type) const {
  for (const DraggableCard* card : _cards) {
    if (card->Progress().Type() == type) return &card->GetObject();
  }
  return nullptr;
}

// Runs across frames. It gives up if the lesson is already done, if there is no card for the
// lesson's item, or if the stage of opening the menu is still not complete one frame later.
Routine EquipmentUI::TryShowTutorialTapItemToUpgrade() {
  TutorialManager& tutorial = *TutorialManager::Instance;
  if (tutorial.IsStageComplete(TrainingStage::TapItemToUpgrade)) co_return;
  // The opening stage is checked after this wait, so it still counts if it completes during the
  // frame.
  co_await NextFrame();

  Object* card = GetCardTransform(LessonItem);
  if (card == nullptr || !tutorial.IsStageComplete(TrainingStage::OpenEquipMenu)) co_return;
  const auto overlay = tutorial.ShowStage(TrainingStage::TapItemToUpgrade, {.highlightTargets = {card},
                                                                            .maskMode = MaskMode::HolePunch,
                                                                            .handMode = HandMode::Point,
                                                                            .handOffset = {0, -50},
                                                                            .popupPosition = PopupPosition::Center});
  // Owned by the overlay, so the subscription does not outlast the lesson. A tap on another kind
  // of item leaves the overlay up.
  OnShowDetails.Subscribe(overlay, [overlay](const ItemProgress& item) {
    if (item.Type() == LessonItem) overlay->CloseExternally();
  });

  // The card is all that can be touched, so it must never be scrolled out of reach.
  while (overlay.IsAlive()) {
    // An equipped card sits in a slot outside the scroll view and needs no scrolling. Asked anew
    // each frame, since a refresh can move the card.
    if (card->IsWithin(_collection->GetObject())) _collection->Reveal(*card);
    co_await NextFrame();
  }
}

}  // namespace cinder
