#pragma once

#include <string_view>

#include "engine/base/date_time.h"
#include "game/core/timers/day_rollover.h"

namespace cinder {

class Fields;

/// How many more times something may be had for an advert on this local day. It is its own save record.
struct DailyAllowance {
  static DailyAllowance Full(int perDay);
  /// Within 0 to `perDay`; full if there is no record. A stamp brought back is saved at once.
  static DailyAllowance Load(std::string_view key, int perDay);

  void Describe(Fields& fields);
  bool IsDue() const { return DailyReset::IsDue(lastResetTicks); }
  /// True if the stamp moved, to be saved.
  bool BringBack() { return DailyReset::BringBack(lastResetTicks); }

  int remainingAd = 0;
  DateTime lastResetTicks;  // the local midnight, in UTC
};

}  // namespace cinder
