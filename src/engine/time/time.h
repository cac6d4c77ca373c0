#pragma once

#include <array>
#include <cstdint>

#include "engine/base/current.h"
#include "engine/base/date_time.h"
#include "engine/base/maths.h"

namespace cinder {

/// Which time a wait, timer or tween counts.
enum class Clock {
  Game,      // follows the time scale
  Unscaled,  // goes on while the game is paused
  Device,    // goes on even while the game is suspended beneath an advert
};

/// The frame's clocks, and the wall clock. All are fed from outside, so that a game can be repeated.
class Time : public Current<Time> {
 public:
  /// No frame counts for more than this, however long it took.
  static constexpr Seconds LongestFrame = 0.1F;

  static Seconds Delta(Clock clock = Clock::Game) { return Get()._delta[static_cast<size_t>(clock)]; }
  /// Seconds since the game began.
  static double Now(Clock clock = Clock::Game) { return Get()._now[static_cast<size_t>(clock)]; }
  /// Whether the clock has reached `moment`, forgiving the rounding of a sum of frames.
  static bool HasReached(double moment, Clock clock) { return Now(clock) >= moment - 1e-5; }
  static int64_t FrameNumber() { return Get()._frame; }

  static float Scale() { return Get()._scale; }
  /// 0 pauses the game, from the next frame on.
  static void SetScale(float scale) { Get()._scale = scale; }

  /// While suspended nothing of the game runs but what counts `Clock::Device`. The time scale is left alone.
  static bool IsSuspended() { return Get()._suspended; }
  static void SetSuspended(bool suspended) { Get()._suspended = suspended; }
  static bool IsRunning(Clock clock) { return clock == Clock::Device || !IsSuspended(); }

  static DateTime UtcNow() { return Get()._utcNow; }
  static DateTime LocalNow() { return UtcNow().ToLocal(); }
  static void SetUtcNow(DateTime now) { Get()._utcNow = now; }

  void BeginFrame(Seconds elapsed);

 private:
  std::array<Seconds, 3> _delta{};
  std::array<double, 3> _now{};
  int64_t _frame = 0;
  float _scale = 1;
  bool _suspended = false;
  DateTime _utcNow;
};

}  // namespace cinder
