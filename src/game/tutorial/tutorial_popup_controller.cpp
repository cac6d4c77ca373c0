/*
 * Builds and runs a tutorial overlay: a message that types itself out, a mask that may have holes
 * over the highlighted controls, and a hand. The text and display must be set first, because
 * `Activate` starts the reveal, the timer and the hand from what they stored. Holes are copies
 * that chase their targets after each frame, while the panel is placed just once, when the display
 * is set. Closing by timer and closing from outside meet in `Close`, which destroys the popup
 * before telling its listeners.
 */
#include "game/tutorial/tutorial_popup_controller.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dim_mask.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/tutorial/hole_punch_raycast_filter.h"
#include "game/tutorial/tutorial_hand.h"

namespace cinder {
namespace {

constexpr Color Dim{0, 0, 0, 0.75F};
constexpr float PanelShift = 450;  // canvas units from the middle of the screen
constexpr float Clearance = 20;    // canvas units around what it leaves in sight; the name tag stands out that far

// Positive y is up, so `Top` gives +450 and any position other than `Top` or `Center` gives -450.
Vec2 PlaceOf(PopupPosition position) {
  if (position == PopupPosition::Center) return Vec2{0};
  return {0, position == PopupPosition::Top ? PanelShift : -PanelShift};
}

}  // namespace

void TutorialPopupController::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("_mask", _mask);
  fields.Required("_filter", _filter);
  fields.Required("_holeRectPrefab", _holeRectPrefab);
  fields.Required("_message", _message);
  fields.Required("_portrait", _portrait);
  fields.Required("_portraitName", _portraitName);
  fields.Required("_rootRect", _rootRect);
  fields.Required("_speech", _speech);
  fields.Required("_hand", _hand);
  fields("_textAnimDuration", _textAnimDuration);
}

void TutorialPopupController::OnAfterFrame(Seconds /*deltaTime*/) { FitHoles(); }

// Hides every character at once, so that the whole message does not show before
// `PlayTextAnimation` reveals it.
void TutorialPopupController::SetText(std::string_view message, const Sprite* portrait, std::string_view portraitName) {
  _message->SetText(message);
  _message->SetVisibleCharacters(0);
  _portrait->SetSprite(portrait);
  _portraitName->SetText(portraitName);
}

void TutorialPopupController::SetDisplay(StageDisplay display) {
  _display = std::move(display);
  SetMaskMode(_display.maskMode);
  // Placement reads the targets and offset from `_display`, so it must follow the assignment
  // above.
  ApplyPopupPosition();
}

void TutorialPopupController::SetMaskMode(MaskMode mode) {
  _mask->GetObject().SetActive(mode != MaskMode::None);
  // `Transparent` keeps the mask object active and only clears its colour; `None` switches the
  // object off.
  _mask->SetColor(mode == MaskMode::Transparent ? Color::Clear : Dim);
  if (mode == MaskMode::HolePunch) ConfigureHoles();
}

void TutorialPopupController::ConfigureHoles() {
  // The holes belong to the overlay and follow their targets: beside a target, one would upset the layout around it.
  for (const Ref<Object>& target : _display.highlightTargets) {
    if (!target) continue;
    // `_holes` pairs each rect with its target for `FitHoles`, and the filter gets the same rect,
    // so that what is drawn and what is filtered stay in step.
    _holes.push_back({Instantiate(*_holeRectPrefab, &_mask->GetObject()), target});
    _filter->HoleRects.push_back(_holes.back().rect);
  }
  _mask->SetHoles(_filter->HoleRects);
  FitHoles();
}

void TutorialPopupController::FitHoles() {
  for (const Hole& hole : _holes) {
    // A target can vanish or be hidden during the lesson. Its hole then closes, and the check
    // below keeps the target from being read; the hole opens again if the target comes back.
    hole.rect->SetActive(hole.target && hole.target->IsActive());
    if (!hole.rect->IsActiveSelf()) continue;
    const Rect rect = hole.target->WorldRect();
    hole.rect->SetSize(rect.size);
    hole.rect->SetPosition(rect.Centre());
  }
}

void TutorialPopupController::ApplyPopupPosition() {
  _rootRect->SetLocalPosition(PlaceOf(_display.popupPosition) + _display.popupOffset);
  // The panel must already stand in its wanted place here, since `ClearingShift` measures the
  // speech from where it is now.
  _rootRect->SetLocalPosition(_rootRect->LocalPosition() + Vec2{0, ClearingShift()});
}

// Tries shifts that put the speech just below or just above each rect, nearest first. With speech
// from y 100 to 300 and a rect from 250 to 350, they are 250 - 20 - 300 = -70 and 350 + 20 - 100 =
// 270. The first leaves the speech at 30 to 230, clear of the rect, and is returned if nothing
// else is covered there.
float TutorialPopupController::ClearingShift() const {
  std::vector<Rect> inSight;
  WhatToKeepInSight.Raise(inSight);
  for (const Ref<Object>& target : _display.highlightTargets) {
    if (target && target->IsActive()) inSight.push_back(target->WorldRect());
  }
  const Rect speech = _speech->WorldRect();
  // Tests bare overlap without `Clearance`, so a speech that is merely close to a rect stays where
  // it is.
  const auto covers = [&inSight, &speech](float shift) {
    const Rect moved{speech.min + Vec2{0, shift}, speech.size};
    return std::ranges::any_of(inSight, [&moved](const Rect& rect) { return rect.Overlaps(moved); });
  };
  if (!covers(0)) return 0;
  // Only down from the top and up from the bottom, so that it never leaves the screen or covers its top bar.
  const Rect screen = Rect::Around(Vec2{0}, Canvas::Size());
  // A speech centred exactly on the middle counts as low and may only move up.
  const bool isHigh = speech.Centre().y > 0;
  const float lowest = isHigh ? screen.min.y : speech.min.y;
  const float highest = isHigh ? speech.Max().y : screen.Max().y;
  std::vector<float> shifts;
  for (const Rect& rect : inSight) {
    shifts.push_back(rect.min.y - Clearance - speech.Max().y);
    shifts.push_back(rect.Max().y + Clearance - speech.min.y);
  }
  std::ranges::sort(shifts, {}, [](float shift) { return std::abs(shift); });
  for (const float shift : shifts) {
    const Rect moved{speech.min + Vec2{0, shift}, speech.size};
    if (moved.min.y >= lowest && moved.Max().y <= highest && !covers(shift)) return shift;
  }
  // No candidate fits, so the message keeps its place even though it covers something.
  return 0;
}

void TutorialPopupController::Activate() {
  IPopup::Activate();
  PlayTextAnimation();
  if (_display.autoCloseAfter) After(this, *_display.autoCloseAfter, [this] { Close(); });
  StartHand();
}

void TutorialPopupController::PlayTextAnimation() {
  const auto count = static_cast<float>(_message->CharacterCount());
  // The count is taken once, so the text must not change during the reveal. Progress 0.5 of 80
  // characters shows 40.
  const auto reveal = [this, count](float progress) { _message->SetVisibleCharacters(RoundToInt(count * progress)); };
  if (_textAnimDuration <= 0) {
    reveal(1);
    return;
  }
  // Unscaled, so the message still types out while game time is slowed or stopped.
  TweenProgress(this, _textAnimDuration, reveal).SetClock(Clock::Unscaled);
}

void TutorialPopupController::StartHand() {
  if (_display.handMode == HandMode::Swipe) _hand->Swipe(_display.handOffset);
  if (_display.handMode == HandMode::Point) {
    const auto& targets = _display.highlightTargets;
    // Only the first target is pointed at; without targets the hand gets null and the offset
    // alone.
    _hand->Point(targets.empty() ? nullptr : targets.front(), _display.handOffset);
  }
}

void TutorialPopupController::Close() {
  // Lets the timer and an outside caller both close the overlay, with `OnPopupClosed` raised only
  // for the first.
  if (IsClosed()) return;
  DestroyPopup();
  OnPopupClosed.Raise();
}

}  // namespace cinder
