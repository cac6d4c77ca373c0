#pragma once

#include "engine/base/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace cinder {

/// A value from 0 to a maximum, shown from left to right: a slider, or with `interactable` off a bar that takes no
/// touch.
class Slider : public Component, public DragHandler {
 public:
  /// At every change, whether by finger or by `SetValue`.
  Signal<float> OnValueChanged;

  void Describe(Fields& fields) override;
  void OnCreate() override;

  float GetValue() const { return value; }
  /// Kept within the range.
  void SetValue(float newValue);
  void SetMaxValue(float newMax);
  float Fraction() const { return InverseLerp(0, maxValue, value); }
  Image& FillImage() const { return *fill; }

  bool TakesTouches() const override { return interactable; }
  void SetInteractable(bool isInteractable) { interactable = isInteractable; }
  void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
  void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

 private:
  void MoveTo(Vec2 screenPoint);
  void Show();

  Ref<Image> fill;     // as large as when full; required
  Ref<Object> handle;  // optional; travels the width of its parent
  float value = 0;
  float maxValue = 1;
  bool interactable = true;
};

}  // namespace cinder
