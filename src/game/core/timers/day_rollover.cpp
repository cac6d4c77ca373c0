/*
 * Raises OnDayRollover when a timer set for local midnight completes, or when a tick finds an
 * earlier date than the last one did, and does the date sums for the stamps of daily limits.
 * Initialize needs the instances of TimerService and GlobalTimerTick to exist already.
 */
#include "game/core/timers/day_rollover.h"

#include "engine/time/time.h"
#include "game/core/timers/global_timer_tick.h"
#include "game/core/timers/timer_service.h"

namespace cinder {
namespace {

constexpr TimeSpan OneDay = TimeSpan::FromDays(1);

}  // namespace

void DayRollover::Initialize() {
  TimerService& timers = *TimerService::Instance;
  timers.OnTimerCompleted.Subscribe(this, [](std::string_view id) {
    if (id != TimerId) return;
    OnDayRollover.Raise();
    TimerService::Instance->StartTimer(TimerId, DailyReset::UntilMidnight());
  });
  timers.StartTimer(TimerId, DailyReset::UntilMidnight());
  timers.SetLongestWait(TimerId, &DailyReset::UntilMidnight);
  _day = Time::LocalNow().Date();
  GlobalTimerTick::Instance->RegisterTimer(this, [this] {
    const DateTime today = Time::LocalNow().Date();
    // Only a step back is raised here; a new day comes through the timer.
    if (today < _day) OnDayRollover.Raise();
    _day = today;
  });
}

DateTime DailyReset::Today() { return Time::LocalNow().Date().ToUtc(); }

bool DailyReset::IsDue(DateTime stamp) { return stamp.ToLocal().Date() < Time::LocalNow().Date(); }

bool DailyReset::BringBack(DateTime& stamp) {
  const DateTime tomorrow = Time::LocalNow().Date() + OneDay;
  // With today the 10th, a stamp on the 11th stays, and one on the 12th moves to the midnight that
  // begins the 11th.
  if (stamp.ToLocal().Date() <= tomorrow) return false;
  stamp = IsOutOfReach(stamp) ? DateTime() : tomorrow.ToUtc();
  return true;
}

TimeSpan DailyReset::UntilMidnight() {
  // Through UTC, for the days on which the clocks change are not 24 hours long.
  return (Time::LocalNow().Date() + OneDay).ToUtc() - Time::UtcNow();
}

}  // namespace cinder
