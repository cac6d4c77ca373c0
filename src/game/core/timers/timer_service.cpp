/*
 * Keeps a saved list of countdowns, each ending at a fixed UTC moment, so time spent with the game
 * closed counts too. After `Initialize` has loaded the list, a callback on the global tick first
 * pulls back the timers that end too late, then completes those that are due. `StartTimer` and
 * `CancelTimer` save when they change the list. Ids stay unique in `_timers`, since `Find` stops
 * at the first match.
 */
#include "game/core/timers/timer_service.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/time/time.h"
#include "game/core/save/save_controller.h"
#include "game/core/timers/global_timer_tick.h"

namespace cinder {

bool IsOutOfReach(DateTime utc) { return utc.Ticks() == DateTime::MaxTicks; }

void TimerInfo::Describe(Fields& fields) {
  fields("Id", Id);
  fields("EndTime", EndTime);
}

void TimerService::Initialize() {
  if (!ClaimInstance()) return;
  for (TimerInfo& timer : SaveController::Instance->LoadData<std::vector<TimerInfo>>(SaveKey)) {
    // Such a timer would never end. Moved to the present, it falls due at the next tick.
    if (IsOutOfReach(timer.EndTime)) timer.EndTime = Time::UtcNow();
    // Of two saved entries with one id, the first is kept.
    if (!timer.Id.empty() && !HasTimer(timer.Id)) _timers.push_back(std::move(timer));
  }
  GlobalTimerTick::Instance->RegisterTimer(this, [this] {
    BringBackLateTimers();
    CompleteDueTimers();
  });
}

void TimerService::StartTimer(std::string_view id, TimeSpan duration) {
  if (HasTimer(id)) return;
  _timers.push_back({std::string(id), Time::UtcNow() + duration});
  Save();
}

void TimerService::CancelTimer(std::string_view id) {
  const auto timer = Find(id);
  if (timer == _timers.end()) return;
  _timers.erase(timer);
  Save();
}

bool TimerService::HasTimer(std::string_view id) const { return Find(id) != _timers.end(); }

TimeSpan TimerService::GetRemainingTime(std::string_view id) const {
  const auto timer = Find(id);
  if (timer == _timers.end()) return {};
  TimeSpan remaining = std::max(timer->EndTime - Time::UtcNow(), TimeSpan{});
  // The clock may have moved back since the last tick.
  if (const auto longest = _longestWaits.find(id); longest != _longestWaits.end()) {
    remaining = std::min(remaining, longest->second());
  }
  return remaining;
}

void TimerService::SetLongestWait(std::string_view id, std::function<TimeSpan()> longest) {
  _longestWaits.insert_or_assign(std::string(id), std::move(longest));
  BringBackLateTimers();
}

void TimerService::BringBackLateTimers() {
  const DateTime now = Time::UtcNow();
  bool moved = false;
  for (TimerInfo& timer : _timers) {
    const auto longest = _longestWaits.find(timer.Id);
    if (longest == _longestWaits.end()) continue;
    // With a longest wait of 4 hours at 10:00, a timer ending at 20:00 moves to 14:00, and one
    // ending at 12:00 is left alone.
    const DateTime latest = now + longest->second();
    if (timer.EndTime <= latest) continue;
    timer.EndTime = latest;
    moved = true;
  }
  if (moved) Save();
}

std::vector<TimerInfo>::const_iterator TimerService::Find(std::string_view id) const {
  return std::ranges::find(_timers, id, &TimerInfo::Id);
}

void TimerService::CompleteDueTimers() {
  const DateTime now = Time::UtcNow();
  std::vector<TimerInfo> due;
  // Copies are taken, since handlers may change `_timers` while the signal is raised. Going
  // backwards completes the timer started last first.
  for (auto timer = _timers.rbegin(); timer != _timers.rend(); ++timer) {
    if (timer->EndTime <= now) due.push_back(*timer);
  }
  for (const TimerInfo& candidate : due) {
    // An earlier handler may have cancelled it, or started it afresh.
    const auto timer = Find(candidate.Id);
    if (timer == _timers.end() || timer->EndTime != candidate.EndTime) continue;
    // Removed before the signal, so that a handler can start the same id again at once.
    _timers.erase(timer);
    OnTimerCompleted.Raise(candidate.Id);
  }
}

void TimerService::Save() const { SaveController::Instance->SaveData(SaveKey, _timers, Flush::Now); }

}  // namespace cinder
