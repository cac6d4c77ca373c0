#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cinder {

/// Sits beside an enemy's animator, and turns the events of its clips into signals. Enemies fire on these, not on
/// timers.
class EnemyAnimationEventHandler : public Component {
 public:
  Signal<> OnAttackEvent;
  Signal<> OnAttackCompleteEvent;
  Signal<> OnReloadEvent;

  void OnClipEvent(std::string_view name) override {
    if (name == "TriggerAttackEvent") OnAttackEvent.Raise();
    if (name == "TriggerAttackCompleteEvent") OnAttackCompleteEvent.Raise();
    if (name == "TriggerReloadEvent") OnReloadEvent.Raise();
  }
};

}  // namespace cinder
