#pragma once

#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cinder {

/// Announces a new day: at the next local midnight, and from then on 24 hours after each announcement.
class DayRollover : public Component {
 public:
  static constexpr std::string_view TimerId = "DayRollover";

  static inline Signal<> OnDayRollover;

  void Initialize();
};

/// For daily limits. Their owner stores `Today()` when it resets them, and resets them again at every
/// `OnDayRollover` and whenever it finds, on loading, that its stamp `IsDue`.
struct DailyReset {
  /// The local midnight at which today began, in UTC.
  static DateTime Today();
  /// Whether a UTC stamp lies on a local day before today.
  static bool IsDue(DateTime stamp);
};

}  // namespace cinder
