/*
 * Joins the touch router, the display list and the arrangers. The router asks `HitAt` what lies
 * under a point; that rebuilds the list from the canvases, and turns to the world only if no UI
 * object stops the touch. `Draw` and the queries rebuild the list as well, so none depends on
 * another having run.
 */
#include "engine/ui/system/ui_system.h"

#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/system/world_picker.h"

namespace cinder {
namespace {

constexpr Seconds DoubleTapTime = 0.3F;
constexpr float DoubleTapReach = 30;  // canvas units

/// Calls `visit` with every enabled `T` that is not faded out, and its entry.
template <class T, class Visitor>
void ForEachShown(const DisplayList& list, Visitor visit) {
  for (const DisplayList::Entry& entry : list.Entries()) {
    if (entry.appearance.opacity <= 0) continue;
    for (const auto& component : entry.object->Components()) {
      auto* match = dynamic_cast<T*>(component.get());
      if (match != nullptr && component->IsEnabled()) visit(*match, entry);
    }
  }
}

Hit HitOf(const DisplayList::Entry* entry) {
  return entry != nullptr ? Hit{entry->object, entry->appearance.interactable} : Hit{};
}

}  // namespace

UiSystem::UiSystem() : _router([this](Vec2 position, const Object* ignored) { return HitAt(position, ignored); }) {}

void UiSystem::FingerDown(int64_t finger, Vec2 position) {
  if (!_router.IsDown()) {
    // A tap ignored here leaves `_lastPress` alone, so the spot stays where the last accepted
    // press was.
    if (IsSecondTap(position)) return;
    _lastPress = position;
    // Focus is dropped before the router runs, so a field that takes it in answer to this press
    // keeps it.
    Focus(nullptr);
    OnAnyPress.Raise();
  }
  _router.Down(finger, position);
}

void UiSystem::IgnoreSecondTap() { _secondTapUntil = Time::Now(Clock::Device) + DoubleTapTime; }

// At a scale of 2 the reach is 60 pixels: a tap 59 away is ignored, one 60 away goes through.
bool UiSystem::IsSecondTap(Vec2 position) const {
  return !Time::HasReached(_secondTapUntil, Clock::Device) &&
         Distance(position, _lastPress) < DoubleTapReach * Canvas::Scale();
}

void UiSystem::Wheel(Vec2 position, float notches) {
  const Hit hit = HitAt(position);
  if (hit.object == nullptr || !hit.interactable) return;
  if (auto* view = hit.object->GetInParent<ScrollView>()) view->OnWheel(notches);
}

void UiSystem::Type(std::string_view text) {
  if (_focus) _focus->Type(text);
}

bool UiSystem::PressKey(std::string_view key) {
  if (!_focus) return false;
  if (key == "Backspace") _focus->EraseLast();
  if (key == "Return" || key == "Escape") Focus(nullptr);
  // True also for keys that did nothing, and for the one that just ended the focus.
  return true;
}

void UiSystem::Focus(InputField* field) {
  if (_focus) _focus->ShowFocus(false);
  _focus = field;
  if (_focus) _focus->ShowFocus(true);
}

void UiSystem::Arrange() {
  // `_fittedScreen` starts at zero, so the first real size counts as a change. The fitting
  // precedes the arrangers, so that they work from the new size.
  if (Screen::Size() != _fittedScreen) {
    _fittedScreen = Screen::Size();
    for (Canvas* canvas : _canvases) canvas->FitToScreen();
  }
  _arrangers.ForEach([](Arranger& arranger) { arranger.Arrange(); });
}

void UiSystem::Draw(Painter& painter) {
  _displayList.Rebuild(_canvases);
  _displayList.Draw(painter);
}

Hit UiSystem::HitAt(Vec2 position, const Object* ignored) {
  // No popup reaches beyond the screen, into the bars of a wide window, but the world does.
  if (!Rect{Vec2{0}, Screen::Size()}.Contains(position)) return {};
  _displayList.Rebuild(_canvases);
  const Hit hit = HitOf(_displayList.Pick(position, ignored));
  // An object in a group that is not interactable still counts as a hit, so the touch does not
  // fall through to the world.
  return hit.object != nullptr ? hit : PickInWorld(position, ignored);
}

std::vector<UiSystem::VisibleText> UiSystem::VisibleTexts() {
  _displayList.Rebuild(_canvases);
  std::vector<VisibleText> texts;
  // Nothing here tests what covers a label, so one behind a popup is listed too.
  ForEachShown<Label>(_displayList, [&](const Label& label, const DisplayList::Entry& entry) {
    const Rect rect = label.ScreenBounds();
    if (label.Text().empty() || label.GetColor().a <= 0 || !rect.Overlaps(entry.appearance.clip)) return;
    texts.push_back({label.Block().PlainText(), rect});
  });
  return texts;
}

std::vector<UiSystem::VisibleControl> UiSystem::VisibleControls() {
  _displayList.Rebuild(_canvases);
  std::vector<VisibleControl> controls;
  ForEachShown<PointerHandler>(_displayList, [&](PointerHandler& handler, const DisplayList::Entry& entry) {
    // If the clip leaves the first 40 of a control 100 wide, the point tested is at 20, as a touch
    // at 50 would be clipped away.
    const Rect rect = Canvas::ScreenRect(*entry.object).Intersection(entry.appearance.clip);
    if (rect.IsEmpty() || !handler.TakesTouches() || dynamic_cast<ScrollView*>(&handler) != nullptr) return;
    // Asks `Pick` and not `HitAt`, which would rebuild the list while it is being walked.
    const bool usable = HitOf(_displayList.Pick(rect.Centre())).Listener() == &handler && !IsSecondTap(rect.Centre());
    controls.push_back({dynamic_cast<Component*>(&handler), rect, usable});
  });
  return controls;
}

}  // namespace cinder
