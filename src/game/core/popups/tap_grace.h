#pragma once

#include "engine/time/time.h"
#include "engine/ui/widget.h"

namespace cinder {

/// Keeps the controls of its object and all beneath it deaf for a moment after they appear. A tap that was meant for
/// what lay there before, and lands as a popup or a button shows up, is then taken by nothing.
class TapGrace : public Widget {
 public:
  static constexpr Seconds Length = 0.35F;  // longer than a popup takes to pop in, shorter than anyone reads it

  void Modify(Appearance& appearance) const override {
    if (!Time::HasReached(_until, Clock::Unscaled)) appearance.interactable = false;
  }
  /// From now on, for `Length`.
  void Begin() { _until = Time::Now(Clock::Unscaled) + Length; }

  /// On `object`, which gets one if it has none yet.
  static void Begin(Object& object) {
    TapGrace* grace = object.Get<TapGrace>();
    (grace != nullptr ? *grace : object.Add<TapGrace>()).Begin();
  }

 private:
  double _until = 0;  // unscaled seconds
};

}  // namespace cinder
