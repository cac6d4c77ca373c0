#pragma once

#include "engine/base/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace cinder {

/// Makes its object's rectangle a button. With all beneath it, it sinks while pressed and greys while off; that is
/// only how it is drawn, so its transform is free for tweens and layouts.
class Button : public Widget, public PointerHandler {
 public:
  Signal<> OnClick;

  void Describe(Fields& fields) override;
  void OnDisable() override;
  void Modify(Appearance& appearance) const override;

  bool IsInteractable() const override { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  /// 1 while pressed, then springing back past 0.
  float Depth() const;

  bool interactable = true;
  bool sinks = true;  // not for a backdrop that closes a popup
  bool greysWhenOff = true;

  bool _pressed = false;
  double _releasedAt = -1;  // seconds on the device's clock
};

}  // namespace cinder
