/*
 * Cuts a length of time to whole seconds, dropping the fraction, and writes it out in one of two
 * styles.
 */
#include "game/core/timers/time_format.h"

#include <fmt/core.h>

#include <cstdlib>

namespace cinder {

std::string UtilityExtensions::TimeFormat(TimeSpan remaining) {
  const int64_t seconds = remaining.ticks / TimeSpan::TicksPerSecond;
  const int64_t hours = seconds / 3600;
  // 11220 seconds are 187 minutes, and 187 % 60 leaves 7 beside the 3 hours.
  const int64_t minutes = std::abs(seconds / 60 % 60);
  if (hours > 0) return fmt::format("{}h {:02}m", hours, minutes);
  return fmt::format("{:02}m {:02}s", minutes, std::abs(seconds % 60));
}

std::string UtilityExtensions::CountdownFormat(TimeSpan remaining) {
  const int64_t seconds = std::max<int64_t>(remaining.ticks / TimeSpan::TicksPerSecond, 0);
  // The hours do not wrap at a day: 100000 seconds give 27:46:40.
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace cinder
