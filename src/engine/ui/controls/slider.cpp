/*
 * Keeps a value between 0 and a maximum and shows it as a fill and a handle. Touches go through
 * `MoveTo` to `SetValue`, which limits the value, so a finger beyond the track gives an end.
 */
#include "engine/ui/controls/slider.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"

namespace cinder {

void Slider::Describe(Fields& fields) {
  fields.Required("fill", fill);
  fields("handle", handle);
  fields("value", value);
  fields("maxValue", maxValue);
  fields("interactable", interactable);
}

void Slider::OnCreate() { Show(); }

void Slider::SetValue(float newValue) {
  newValue = newValue > 0 ? std::min(newValue, maxValue) : 0;  // not a number counts as 0
  if (newValue == value) return;
  value = newValue;
  Show();
  OnValueChanged.Raise(value);
}

void Slider::SetMaxValue(float newMax) {
  maxValue = newMax > 0 ? newMax : 0;
  // `SetValue` returns early if the value still fits, yet its fraction has changed: 5 of 10
  // becomes 5 of 20.
  Show();
  SetValue(value);
}

void Slider::MoveTo(Vec2 screenPoint) {
  const Object& track = handle ? *handle->Parent() : fill->GetObject();
  const Rect span = track.LocalRect();
  SetValue(maxValue * InverseLerp(span.min.x, span.Max().x, track.ToLocal(Canvas::FromScreen(screenPoint)).x));
}

void Slider::Show() {
  fill->SetFillAmount(Fraction());
  if (!handle) return;
  Frame frame = handle->GetFrame();
  frame.anchorMin.x = frame.anchorMax.x = Fraction();
  handle->SetFrame(frame);
}

}  // namespace cinder
