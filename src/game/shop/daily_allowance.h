#pragma once

#include <string_view>

#include "engine/base/date_time.h"

namespace cinder {

class Fields;

/// Whether a daily limit stamped then is to begin afresh: the day is over, or would never be reached.
bool IsFromAnotherDay(DateTime stamp);

/// How many more times something may be had for an advert on this local day. It is its own save record.
struct DailyAllowance {
  static DailyAllowance Full(int perDay);
  /// Within 0 to `perDay`; full if there is no record.
  static DailyAllowance Load(std::string_view key, int perDay);

  void Describe(Fields& fields);
  bool IsDue() const { return IsFromAnotherDay(lastResetTicks); }

  int remainingAd = 0;
  DateTime lastResetTicks;  // the local midnight, in UTC
};

}  // namespace cinder
