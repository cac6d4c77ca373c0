#include "game/core/timers/day_rollover.h"

#include "engine/time/time.h"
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
    TimerService::Instance->StartTimer(TimerId, OneDay);
  });
  const DateTime now = Time::LocalNow();
  timers.StartTimer(TimerId, now.Date() + OneDay - now);
}

DateTime DailyReset::Today() { return Time::LocalNow().Date().ToUtc(); }

bool DailyReset::IsDue(DateTime stamp) { return stamp.ToLocal().Date() < Time::LocalNow().Date(); }

}  // namespace cinder
