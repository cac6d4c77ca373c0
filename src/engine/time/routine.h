#pragma once

#include <concepts>
#include <coroutine>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace cinder {

class Waiting;

/// A sequence that waits and goes on. Any member function of a component that returns `Routine` is one, and so is any
/// function with a `Component&` parameter to host it:
///
///     Routine Door::OpenAfter(Seconds delay) {
///       co_await Wait(delay);
///       co_await TweenLocalRotation(*hinge, 90, 0.5F);
///     }
///
/// Calling it runs it up to its first wait. It ends at a wait if the host's object has been deactivated or destroyed.
/// The result is a handle, which may be dropped, kept or awaited. Take parameters by value: a reference would dangle.
class Routine {
 public:
  class promise_type;

  Routine() = default;

  bool IsRunning() const;
  /// Safe from inside the routine itself, which then ends at its next wait.
  void Stop();
  /// Also ends the routine when `life` does.
  Routine EndWith(Life life);

 private:
  friend class Waiting;
  friend class WaitForRoutine;
  Ref<promise_type> _promise;
};

/// The coroutine's side of a routine; the language gives it its name.
class Routine::promise_type : public Trackable {
 public:
  // A member function's first argument is its object. GCC 12 passes them all as rvalues.
  template <class First, class... Rest>
  explicit promise_type(First&& first, Rest&&... rest) {  // NOLINT(bugprone-forwarding-reference-overload)
    Begin(HostAmong(first, rest...));
  }

  Routine get_return_object();
  std::suspend_never initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() { _host = {}; }
  void unhandled_exception() {
    _host = {};
    throw;
  }

 private:
  friend class Routine;
  friend class Routines;
  friend class Waiting;
  friend class WaitForRoutine;

  template <class First, class... Rest>
  static const Component& HostAmong(First& first, Rest&... rest) {
    if constexpr (std::derived_from<First, Component>) {
      return first;
    } else {
      static_assert(sizeof...(rest) > 0, "a routine needs a Component to host it");
      return HostAmong(rest...);
    }
  }
  void Begin(const Component& host);
  bool IsRunning() const { return _host.IsAlive() && (!_link || _link->IsAlive()); }

  Life _host;
  std::optional<Life> _link;
  Waiting* _waiting = nullptr;
  int64_t _waitingSince = 0;  // frame
  Ref<promise_type> _caller;  // the routine that awaits this one
};

/// The base of whatever a routine can await. It is asked once a frame, from the next frame on.
class Waiting {
 public:
  explicit Waiting(Clock clock = Clock::Unscaled) : _clock(clock) {}
  Waiting(const Waiting&) = default;
  Waiting& operator=(const Waiting&) = default;
  virtual ~Waiting() = default;

  virtual bool IsOver() = 0;
  Clock GetClock() const { return _clock; }

  bool await_ready() { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> routine);
  void await_resume() {}

 private:
  Clock _clock;
};

/// `co_await NextFrame();` goes on in the next frame, paused or not.
class NextFrame : public Waiting {
 public:
  using Waiting::Waiting;
  bool IsOver() override { return true; }
};

/// `co_await Wait(2);`
class Wait : public Waiting {
 public:
  explicit Wait(Seconds duration, Clock clock = Clock::Game) : Waiting(clock), _due(Time::Now(clock) + duration) {}
  bool IsOver() override { return Time::HasReached(_due, GetClock()); }

 private:
  double _due;
};

/// `co_await WaitUntil([&] { return ready; });` does not wait at all if the condition already holds.
template <class Condition>
class WaitUntil : public Waiting {
 public:
  // GCC 12 destroys the captures of a lambda inside a co_await twice.
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference, or plain values only");

  explicit WaitUntil(Condition condition) : _condition(condition) {}
  bool IsOver() override { return static_cast<bool>(_condition()); }
  bool await_ready() { return IsOver(); }

 private:
  Condition _condition;
};

/// Awaiting a routine goes on as soon as it has finished or been stopped.
class WaitForRoutine : public Waiting {
 public:
  explicit WaitForRoutine(Routine routine) : _routine(routine) {}
  bool IsOver() override { return !_routine.IsRunning(); }
  bool await_ready() { return IsOver(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> caller);

 private:
  Routine _routine;
};
inline WaitForRoutine operator co_await(Routine routine) { return WaitForRoutine(routine); }

/// Resumes the routines whose waits are over, in the order in which they began.
class Routines : public Current<Routines> {
 public:
  Routines() = default;
  ~Routines();

  void Update();

 private:
  friend class Routine::promise_type;
  static void ResumeIfDue(Routine::promise_type& routine);

  std::vector<Routine::promise_type*> _routines;
};

}  // namespace cinder
