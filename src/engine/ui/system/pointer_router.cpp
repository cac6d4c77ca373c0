/*
 * Keeps the state of one touch from `Down` through `Move` to `Release`, where lifting and
 * cancelling both end. `_touched` waits for a drag, `_pressed` for the up and the click,
 * `_dragging` for the drag calls. A handler may disable another or cancel the touch, so held
 * handlers are fetched again through `Get` before later calls.
 */
#include "engine/ui/system/pointer_router.h"

#include <utility>

namespace cinder {
namespace {

/// The first running `Handler` that `accepts`, from an object up the tree.
template <class Handler, class Test>
Handler* FindUpward(const Object* object, Test accepts) {
  for (; object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* handler = dynamic_cast<Handler*>(component.get());
      if (handler != nullptr && component->IsActiveAndEnabled() && accepts(*handler)) return handler;
    }
  }
  return nullptr;
}

Object& ObjectOf(PointerHandler& handler) { return dynamic_cast<Component&>(handler).GetObject(); }

}  // namespace

PointerHandler* Hit::Handler() const {
  return FindUpward<PointerHandler>(object, [](const PointerHandler& handler) { return handler.TakesTouches(); });
}

// Only the nearest handler counts: if it is not interactable the answer is null, and none further
// up is tried.
PointerHandler* Hit::Listener() const {
  PointerHandler* handler = interactable ? Handler() : nullptr;
  return handler != nullptr && handler->IsInteractable() ? handler : nullptr;
}

void PointerRouter::Down(int64_t finger, Vec2 position) {
  if (_finger == finger) Cancel();  // its lifting was never reported
  // A second finger is ignored while the first is down.
  if (IsDown()) return;
  _finger = finger;
  _event = {.position = position, .pressPosition = position};

  const Hit hit = _pick(position, nullptr);
  _touched = hit.interactable ? hit.object : nullptr;
  if (PointerHandler* handler = hit.Listener()) {
    _pressed = Held(*handler);
    handler->OnPointerDown(_event);
  }
}

void PointerRouter::Move(int64_t finger, Vec2 position) {
  if (_finger != finger || position == _event.position) return;
  _event.delta = position - _event.position;
  _event.position = position;

  // From (100, 100) to (106, 108) is exactly 10 pixels and begins a drag. The same move then
  // brings the first `OnDrag`.
  if (_touched && Distance(_event.pressPosition, position) >= DragThreshold) BeginDrag();
  if (DragHandler* handler = _dragging.Get()) handler->OnDrag(_event);
}

void PointerRouter::BeginDrag() {
  // Cleared at once, so a touch whose drag nobody takes is not offered again on the next move.
  const Ref<Object> touched = std::exchange(_touched, nullptr);
  if (!touched->IsActive()) return;
  auto* taker = FindUpward<DragHandler>(touched, [this](const DragHandler& handler) {
    return handler.TakesTouches() && handler.IsInteractable() && handler.WantsDrag(_event);
  });
  if (taker == nullptr) return;

  _dragging = Held(*taker);
  _event.dragged = ObjectOf(*taker);
  // A press on another object ends here with a cancelled up, and emptying `_pressed` also rules
  // out its click. A press on the taker's own object stays, and hears its up in `Release`.
  if (PointerHandler* pressed = _pressed.Get(); pressed != nullptr && &ObjectOf(*pressed) != _event.dragged) {
    _pressed = {};
    PointerEvent takenAway = _event;
    takenAway.cancelled = true;
    pressed->OnPointerUp(takenAway);
  }
  if (DragHandler* handler = _dragging.Get()) handler->OnBeginDrag(_event);
}

void PointerRouter::Up(int64_t finger, Vec2 position) {
  // The last stretch may itself begin a drag, so it counts as a move first. That can run a handler
  // that cancels the touch, hence the check after it.
  Move(finger, position);
  if (_finger == finger) Release();
}

void PointerRouter::Cancel() {
  if (!IsDown()) return;
  _event.cancelled = true;
  Release();
}

void PointerRouter::Release() {
  // The touch is over before any handler runs, since one may well end up cancelling it.
  const PointerEvent event = _event;
  const auto pressed = std::exchange(_pressed, {});
  const auto dragging = std::exchange(_dragging, {});
  _finger.reset();
  _touched = nullptr;

  // Picked before `OnPointerUp`, which may change the scene. A cancelled touch gets an empty hit,
  // which rules out both click and drop.
  const Hit under = event.cancelled ? Hit{} : _pick(event.position, event.dragged);
  const bool clicked = !event.dragged && pressed.Get() != nullptr && under.Listener() == pressed.Get();
  const Ref<Object> dropPlace = event.dragged && under.interactable ? under.object : nullptr;

  if (PointerHandler* handler = pressed.Get()) handler->OnPointerUp(event);
  if (PointerHandler* handler = pressed.Get(); handler != nullptr && clicked) handler->OnPointerClick(event);
  if (dragging.Get() != nullptr) {
    auto* receiver = FindUpward<DropHandler>(dropPlace, [](const DropHandler& /*any*/) { return true; });
    if (receiver != nullptr) receiver->OnDrop(event);
  }
  if (DragHandler* handler = dragging.Get()) handler->OnEndDrag(event);
}

}  // namespace cinder
