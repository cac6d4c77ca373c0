#pragma once

#include "engine/base/signal.h"
#include "engine/ui/pointer.h"

namespace cinder {

/// Something to tap that does not look or move like a button.
class ClickableArea : public Component, public PointerHandler {
 public:
  Signal<> OnClicked;

  void OnPointerClick(const PointerEvent& /*event*/) override { OnClicked.Raise(); }
};

}  // namespace cinder
