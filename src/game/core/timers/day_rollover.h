#pragma once

#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cinder {

/// Announces a new day at every local midnight, and a day gone back when the clock is set back past one. Daily limits
/// reset on it, each only when its own stamp shows that a new day has begun, since a clock set back brings a midnight
/// round again; and each brings back a stamp that now lies too far ahead, so that its day comes when it would after a
/// restart.
class DayRollover : public Component {
 public:
  static constexpr std::string_view TimerId = "DayRollover";

  static inline Signal<> OnDayRollover;

  void Initialize();

 private:
  DateTime _day;  // the local date at the last tick
};

/// For daily limits. Their owner stores `Today()` when it resets them; on loading and at every `OnDayRollover` it
/// brings the stamp back if need be, and resets them again if the stamp `IsDue`.
struct DailyReset {
  /// The local midnight at which today began, in UTC.
  static DateTime Today();
  /// Whether a UTC stamp lies on a local day before today. A later day is not a new one.
  static bool IsDue(DateTime stamp);
  /// A stamp on a local day after tomorrow, left by a session played with the clock ahead, is brought back to
  /// tomorrow: the day it was spent on stays spent, and no later day waits for it. One at the end of the calendar is
  /// damage, and reads as never stamped. True if it moved, to be saved.
  static bool BringBack(DateTime& stamp);
  /// From now to the next local midnight.
  static TimeSpan UntilMidnight();
};

}  // namespace cinder
