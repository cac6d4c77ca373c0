/*
 * Lets one drag either scroll the collection or carry a card to a slot. `OnBeginDrag` picks the
 * grip, `OnDrag` may change it from scrolling to lifted, and `OnEndDrag` clears it and settles the
 * card. While lifted, the card hangs under the screen's dragged parent; `RestIn` is what brings it
 * back to a resting place and size.
 */
#include "game/equipment/draggable_card.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/core/sound/sounds.h"
#include "game/equipment/equipment_ui.h"
#include "game/equipment/ui_item_refs.h"

namespace cinder {
namespace {

constexpr float LiftedScale = 1.08F;

}  // namespace

void DraggableCard::Describe(Fields& fields) { fields.Required("itemRefs", itemRefs); }

void DraggableCard::Initialize(ItemProgress& item, EquipmentUI& screen) {
  // Kept as a bare pointer, so the item must outlive the card.
  itemProgress = &item;
  equipmentUI = screen;
}

void DraggableCard::RestIn(Object& place) {
  Object& card = GetObject();
  card.SetParent(&place, Keep::Local);
  // Refreshing the cards in a fixed order therefore also lays them out in that order.
  card.SetAsLastSibling();
  card.SetLocalPosition(Vec2{0});
  card.SetLocalScale(1);
  itemRefs->UpdateState(*itemProgress);
}

// A card not yet initialized takes no touches either, which keeps the handlers below from meeting
// a null item.
bool DraggableCard::TakesTouches() const { return itemProgress != nullptr && itemProgress->IsUnlocked(); }

void DraggableCard::OnPointerClick(const PointerEvent& /*event*/) {
  equipmentUI->ShowDetails(*itemProgress);
  UiSound::Click();
}

bool DraggableCard::ShouldScroll(const PointerEvent& event) const {
  const ScrollView& collection = equipmentUI->Collection();
  const Vec2 way = glm::abs(event.position - event.pressPosition);
  // Scrolling needs a mostly vertical move, up or down: 10 across and 30 along scrolls, while 30
  // across and 10 along, or a tie, lifts. With nothing to scroll, or from a loadout slot, the card
  // lifts at once.
  return GetObject().IsWithin(collection.GetObject()) && collection.Range() > 0 && way.y > way.x;
}

void DraggableCard::OnBeginDrag(const PointerEvent& event) {
  if (!ShouldScroll(event)) {
    Lift();
    return;
  }
  _grip = Grip::Scrolling;
  _scrolledFrom = equipmentUI->Collection().Offset();
  equipmentUI->Collection().OnBeginDrag(event);
}

void DraggableCard::Lift() {
  _grip = Grip::Lifted;
  GetObject().SetParent(&equipmentUI->DraggedParent());
  GetObject().SetLocalScale(LiftedScale);
  UiSound::Play(SoundEffectType::GaragePickup);
}

void DraggableCard::OnDrag(const PointerEvent& event) {
  if (_grip == Grip::Scrolling) {
    ScrollView& collection = equipmentUI->Collection();
    // Only the edge towards the loadout is tested; leaving by another side goes on scrolling.
    if (event.position.y < Canvas::ScreenRect(collection.GetObject()).Max().y) {
      collection.OnDrag(event);
      return;
    }
    // The scroll view was given the start of this drag, so it must also be told of its end before
    // the card takes over.
    collection.OnEndDrag({.cancelled = true});
    // It was the card that was wanted, not the scroll: the heading and the cards come back into view.
    collection.ScrollTo(_scrolledFrom);
    Lift();
  }
  // Reached in the same event that lifts the card, so it jumps to the finger without waiting for
  // another move.
  GetObject().SetPosition(Canvas::FromScreen(event.position));
}

void DraggableCard::OnEndDrag(const PointerEvent& event) {
  // The grip is cleared before anything else runs, so `IsLifted` is already false in whatever is
  // called from here.
  if (std::exchange(_grip, Grip::None) == Grip::Scrolling) {
    equipmentUI->Collection().OnEndDrag(event);
  } else if (event.cancelled) {
    // Nothing was changed in the progression, so a refresh returns the card to where it came from.
    equipmentUI->RefreshUI();
  } else {
    // A slot that got the drop has already put the card somewhere.
    if (GetObject().Parent() == &equipmentUI->DraggedParent()) equipmentUI->HandleDropOutsideSlots(*this);
    UiSound::Play(SoundEffectType::InventoryPlace);
  }
}

}  // namespace cinder
