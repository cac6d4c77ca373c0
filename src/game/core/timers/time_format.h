#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace cinder {

/// Lengths of time as text.
struct UtilityExtensions {
  /// "05m 07s" under an hour, else "3h 07m".
  static std::string TimeFormat(TimeSpan remaining);
  /// "03:59:58", with the total hours. Less than nothing reads as zero.
  static std::string CountdownFormat(TimeSpan remaining);
};

}  // namespace cinder
