/*
 * Gives an item its touch boxes, its number and its lock, and passes touches on to the controller
 * given by InitItem. While the item is locked, pressing and dragging do nothing, and letting go
 * offers the advert instead. Once it is unlocked, the same calls reach the controller, though only
 * in the garage. The expander differs in how it is placed and in the words of its advert.
 */
#include "game/garage/drag/drag_item.h"

#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "game/adverts/pay_with_advert.h"
#include "game/core/game_logger.h"
#include "game/core/popups/ui_factory.h"
#include "game/garage/behaviour/active_item_base.h"
#include "game/garage/behaviour/passive_items.h"
#include "game/garage/drag/drag_and_drop_controller.h"
#include "game/items/raid_context.h"

namespace cinder {

void DragItem::Describe(Fields& fields) {
  fields.Required("item", item);
  fields.Required("sortingGroup", sortingGroup);
  fields.Required("adOverlay", adOverlay);
}

void DragItem::OnCreate() {
  _activeItem = GetObject().Get<ActiveItemBase>();
  _passiveItem = GetObject().Get<PassiveItemBase>();
  // One box for each piece, so that an angle leaves the touches in its corner to the item that lies there.
  for (const Vec2i offset : Shape()) {
    auto& piece = GetObject().Add<BoxCollider>();
    piece.SetTrigger(true);
    piece.SetOffset(PieceCentre(offset));
  }
}

void DragItem::InitItem(DragAndDropController& manager) {
  _manager = manager;
  // Zero means no number yet, so a second call keeps the first number. Counting starts at 1, so
  // the first two items get 1 and 2.
  if (_uniqueID == 0) _uniqueID = (*nextUniqueID)++;
  adOverlay->SetActive(_adLocked);
}

// Makes the item's position the centre of its bounding box. If that centre is (0.5, 0), the pieces
// at (0, 0) and (1, 0) lie at (-0.5, 0) and (0.5, 0).
Vec2 DragItem::PieceCentre(Vec2i offset) const { return Vec2(offset) - item->Data().GetBoundingBox().Centre(); }

void DragItem::SetAdLocked(bool locked) {
  _adLocked = locked;
  adOverlay->SetActive(locked);
}

// The occupied cells are not recorded, only the position, which is converted through the manager's
// grid; InitItem must therefore have run.
InventoryItemSaveData DragItem::GetSaveData() const {
  return {.itemType = item->Type(),
          .mergeLevel = item->MergeLevel(),
          .position = _manager->Grid().ToGaragePosition(Position()),
          .uniqueID = _uniqueID,
          .adLocked = _adLocked};
}

bool DragItem::TryPlaceInInventory(bool /*loadState*/) {
  return !_adLocked && _manager->TryPlaceItemInInventory(*this);
}

void DragItem::OpenPopup() {
  if (_adLocked) return;
  GameLogger::Log("GarageItemDetails opened.");
  UIFactory::Instance->CreatePopup(PopupsName::GarageItemDetails, CanvasParentName::DEFAULT, [this](IPopup& popup) {
    if (auto* view = dynamic_cast<IItemDetailsView*>(&popup)) view->Initialize(*item);
  });
}

void DragItem::OnPointerDown(const PointerEvent& event) {
  if (IsMovable()) _manager->HandlePointerDown(*this, event);
}

void DragItem::OnPointerUp(const PointerEvent& event) {
  if (_adLocked) {
    if (!event.cancelled) OfferUnlock();
  } else if (IsMovable()) {
    _manager->HandlePointerUpForItem(*this, event);
  }
}

void DragItem::OnBeginDrag(const PointerEvent& /*event*/) {
  if (IsMovable()) _manager->HandleBeginDragForItem(*this);
}

void DragItem::OnDrag(const PointerEvent& event) {
  if (IsMovable()) _manager->HandleDragGeneric(*this, event);
}

DragItem::UnlockAdvert DragItem::GetUnlockAdvert() const {
  return {"unlock_item_garage", "[DragItem] Item unlocked via ad.",
          "[DragItem] Ad not completed, item remains locked."};
}

bool DragItem::IsMovable() const { return !_adLocked && RaidContext::Get().IsInGarage(); }

void DragItem::OfferUnlock() {
  const UnlockAdvert advert = GetUnlockAdvert();
  // The lock goes before the signal, so that listeners meet an item already unlocked. The advert's
  // words are captured by value, because a callback may run after this method has returned.
  const auto unlock = [this, advert] {
    UnlockAdLock();
    GameLogger::Log(advert.watched);
    if (_manager) _manager->OnItemUnlocked.Raise(*this);
  };
  PayWithAdvert(this, advert.placement, {}, unlock, [advert] { GameLogger::Log(advert.skipped); });
}

bool DragExpander::TryPlaceInInventory(bool loadState) {
  // A plain item only has to be unlocked, but an expander is also refused outside the garage, even
  // when `loadState` is set.
  return IsMovable() && Manager().TryPlaceExpanderInInventory(*this, loadState);
}

DragItem::UnlockAdvert DragExpander::GetUnlockAdvert() const {
  return {"unlock_item_expander_garage", "[DragExpander] Expander unlocked via ad.",
          "[DragExpander] Ad not completed, expander remains locked."};
}

DragItem* FirstOfType(std::span<const Ref<DragItem>> items, ItemType type) {
  const auto found = std::ranges::find(items, type, [](const Ref<DragItem>& each) { return each->GetItem().Type(); });
  return found != items.end() ? found->get() : nullptr;
}

}  // namespace cinder
