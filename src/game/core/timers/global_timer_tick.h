#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/single_instance.h"

namespace cinder {

/// Calls its listeners once per second of game time, the last registered first. It drives every countdown.
class GlobalTimerTick : public Component, public SingleInstance<GlobalTimerTick> {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate(Seconds deltaTime) override;

  void Initialize();
  /// Counts a whole period from now.
  void StartTimer();

  /// An owner has one callback, which ends with it; registering again changes nothing.
  void RegisterTimer(Life owner, std::function<void()> callback);
  void UnregisterTimer(Life owner);
  /// Calls the listeners now, as a tick does; the next tick comes when it would have.
  void Tick();

 private:
  struct Listener {
    Life owner;
    std::function<void()> callback;
  };

  Seconds globalTickInSeconds = 1;

  std::vector<std::unique_ptr<Listener>> _timers;  // boxed, since a running callback may make the list grow
  Seconds _timerCountdown = 0;
  bool _started = false;
};

}  // namespace cinder
