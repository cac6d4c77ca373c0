#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "engine/scene/single_instance.h"

namespace cinder {

/// Whether a saved moment lies at the end of the calendar, where only a damaged save puts it. A moment merely years
/// ahead is what a phone whose clock went back to long ago reads, and its wait is brought back to its length.
bool IsOutOfReach(DateTime utc);

/// One named countdown.
struct TimerInfo {
  std::string Id;
  DateTime EndTime;  // UTC

  void Describe(Fields& fields);
};

/// Named countdowns on the wall clock. They are saved, so they run on while the game is closed.
class TimerService : public Component, public SingleInstance<TimerService> {
 public:
  static constexpr std::string_view SaveKey = "TimersData";

  /// Raised with the timer's id at the first tick after its end.
  Signal<std::string_view> OnTimerCompleted;

  void Initialize();

  /// Does nothing if a timer with this id is pending.
  void StartTimer(std::string_view id, TimeSpan duration);
  void CancelTimer(std::string_view id);
  bool HasTimer(std::string_view id) const;
  /// Zero for a timer that is due or unknown.
  TimeSpan GetRemainingTime(std::string_view id) const;
  /// The most that a timer with this id may wait from now on. One that ends later, as a clock set back or a session
  /// played with the clock ahead leaves it, is brought back to now plus that, at once and at every tick.
  void SetLongestWait(std::string_view id, std::function<TimeSpan()> longest);

 private:
  std::vector<TimerInfo>::const_iterator Find(std::string_view id) const;
  void CompleteDueTimers();
  void BringBackLateTimers();
  void Save() const;

  std::vector<TimerInfo> _timers;  // in the order they were started
  std::map<std::string, std::function<TimeSpan()>, std::less<>> _longestWaits;
};

}  // namespace cinder
