/*
 * Keeps delayed and repeating calls in one list, which `Update` walks once a frame. A timer lives
 * as long as its owner: cancelling it, or its single call falling due, empties the owner, and the
 * end of `Update` frees it.
 */
#include "engine/time/timer.h"

namespace cinder {

bool Timer::IsPending() const { return _state && _state->owner.IsAlive(); }

void Timer::Cancel() {
  if (_state) _state->owner = {};
}

Timer After(Life owner, Seconds delay, std::function<void()> call, Clock clock) {
  return Timers::Get().Start(owner, delay, 0, std::move(call), clock);
}

Timer Every(Life owner, Seconds interval, std::function<void()> call, Clock clock) {
  return Timers::Get().Start(owner, interval, interval, std::move(call), clock);
}

Timer OnNextFrame(Life owner, std::function<void()> call) { return After(owner, 0, std::move(call), Clock::Unscaled); }

Timer Timers::Start(Life owner, Seconds delay, Seconds interval, std::function<void()> call, Clock clock) {
  Timer::State& state = *_timers.emplace_back(std::make_unique<Timer::State>());
  state.owner = owner;
  state.call = std::move(call);
  state.clock = clock;
  state.due = Time::Now(clock) + delay;
  state.interval = interval;
  state.madeInFrame = Time::FrameNumber();
  Timer timer;
  timer._state = state;
  return timer;
}

void Timers::Update() {
  // The count is taken first and states sit on the heap, since a call may start timers.
  for (size_t i = 0, count = _timers.size(); i < count; ++i) {
    Timer::State& timer = *_timers[i];
    if (!timer.owner.IsAlive() || timer.madeInFrame == Time::FrameNumber()) continue;
    if (!Time::IsRunning(timer.clock) || !Time::HasReached(timer.due, timer.clock)) continue;
    // Counted from the due time, not from now, so late frames add no drift: every 1 s, called at
    // 1.05, is next due at 2.
    timer.due += timer.interval;
    if (timer.interval <= 0) timer.owner = {};
    timer.call();
  }
  std::erase_if(_timers, [](const auto& timer) { return !timer->owner.IsAlive(); });
}

}  // namespace cinder
