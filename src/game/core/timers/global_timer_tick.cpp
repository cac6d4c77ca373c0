/*
 * Counts game time down in OnUpdate and, when a period has run out, calls the live listeners.
 * Owners that have ended or been unregistered are skipped in Tick and erased after its walk, so a
 * callback may register or unregister owners meanwhile.
 */
#include "game/core/timers/global_timer_tick.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace cinder {

void GlobalTimerTick::Describe(Fields& fields) { fields("globalTickInSeconds", globalTickInSeconds); }

void GlobalTimerTick::Initialize() {
  Instance = this;
  StartTimer();
}

void GlobalTimerTick::StartTimer() {
  _timerCountdown = globalTickInSeconds;
  _started = true;
}

void GlobalTimerTick::OnUpdate(Seconds deltaTime) {
  constexpr Seconds Rounding = 1e-5F;  // of a sum of frames
  if (!_started) return;
  _timerCountdown -= deltaTime;
  // Sixty frames of a sixtieth may sum to just under a second; without the margin the tick would
  // slip by a frame.
  if (_timerCountdown > Rounding) return;
  Tick();
  _timerCountdown = globalTickInSeconds;
}

void GlobalTimerTick::RegisterTimer(Life owner, std::function<void()> callback) {
  if (std::ranges::any_of(_timers, [&](const auto& listener) { return listener->owner == owner; })) return;
  _timers.push_back(std::make_unique<Listener>(Listener{owner, std::move(callback)}));
}

void GlobalTimerTick::UnregisterTimer(Life owner) {
  // Only marked here: a tick may be walking the list.
  for (const auto& listener : _timers) {
    if (listener->owner == owner) listener->owner = {};
  }
}

void GlobalTimerTick::Tick() {
  // From the back, so a listener added by a callback waits for the next tick.
  for (size_t i = _timers.size(); i-- > 0;) {
    if (_timers[i]->owner.IsAlive()) _timers[i]->callback();
  }
  std::erase_if(_timers, [](const auto& listener) { return !listener->owner.IsAlive(); });
}

}  // namespace cinder
