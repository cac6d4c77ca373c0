/*
 * Turns pointer events into a pressed state and a click signal. Press and release only record
 * state; `Modify` derives the look from it and the clock at each call.
 */
#include "engine/ui/controls/button.h"

#include "engine/content/fields.h"
#include "engine/time/time.h"

namespace cinder {
namespace {

constexpr float Shrink = 0.06F;   // of its size, when pressed
constexpr float MostShrink = 16;  // canvas units, so that a wide one does not lurch
constexpr float Drop = 3;         // canvas units
constexpr Seconds SpringTime = 0.22F;

}  // namespace

void Button::Describe(Fields& fields) {
  fields("interactable", interactable);
  fields("sinks", sinks);
  fields("greysWhenOff", greysWhenOff);
}

// `_releasedAt` is left alone, so this starts no spring.
void Button::OnDisable() { _pressed = false; }

float Button::Depth() const {
  if (_pressed) return 1;
  const auto sinceRelease = static_cast<Seconds>(Time::Now(Clock::Device) - _releasedAt);
  // `OutBack` passes 1 before settling, so the depth dips below 0 and the button briefly swells.
  return 1 - Eased(Ease::OutBack, Clamp01(sinceRelease / SpringTime));
}

void Button::Modify(Appearance& appearance) const {
  appearance.grey = appearance.grey || (greysWhenOff && !interactable);

  const float depth = sinks ? Depth() : 0;
  if (depth == 0) return;
  const Rect rect = GetObject().WorldRect();
  // A width of 100 shrinks by 6%; a width of 400 by 16 / 400, or 4%.
  const float scale = 1 - depth * std::min(Shrink, MostShrink / std::max(rect.size.x, 1.F));
  // The offset keeps the centre fixed while scaling, then lowers it.
  const Affine sunk{{scale, 0}, {0, scale}, rect.Centre() * (1 - scale) - Vec2{0, Drop * depth}};
  appearance.pose = appearance.pose * sunk;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) { _pressed = true; }

void Button::OnPointerUp(const PointerEvent& /*event*/) {
  _pressed = false;
  _releasedAt = Time::Now(Clock::Device);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) { OnClick.Raise(); }

}  // namespace cinder
