#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/time/time.h"

namespace cinder {

/// A handle on a delayed or repeating call. It may be dropped; the call still happens.
class Timer {
 public:
  Timer() = default;

  bool IsPending() const;
  void Cancel();

 private:
  friend class Timers;
  struct State : Trackable {
    Life owner;
    std::function<void()> call;
    Clock clock = Clock::Game;
    double due = 0;
    Seconds interval = 0;  // 0 for a single call
    int64_t madeInFrame = 0;
  };

  Ref<State> _state;
};

/// Each of these calls back in a later frame, unless `owner` has died by then.
Timer After(Life owner, Seconds delay, std::function<void()> call, Clock clock = Clock::Game);
Timer Every(Life owner, Seconds interval, std::function<void()> call, Clock clock = Clock::Game);
Timer OnNextFrame(Life owner, std::function<void()> call);

/// Runs the timers, in the order in which they were made.
class Timers : public Current<Timers> {
 public:
  Timer Start(Life owner, Seconds delay, Seconds interval, std::function<void()> call, Clock clock);
  void Update();

 private:
  std::vector<std::unique_ptr<Timer::State>> _timers;
};

}  // namespace cinder
