/*
 * Converts DateTime to and from calendar fields, Unix seconds, local time and text, with the Unix
 * epoch as the bridge between the two ways of counting.
 */
#include "engine/base/date_time.h"

#include <array>
#include <chrono>
#include <ctime>

#include "platform/clock.h"

namespace cinder {
namespace {

// 719,162 days lie between 1 January of year 1 and 1 January 1970.
constexpr DateTime UnixEpoch(719'162 * TimeSpan::TicksPerDay);

TimeSpan OffsetAt(DateTime utc) { return TimeSpan::FromSeconds(platform::LocalUtcOffsetSeconds(utc.UnixSeconds())); }

}  // namespace

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
  // A day past the end of its month runs on: 31 April becomes 1 May.
  const std::chrono::sys_days days = std::chrono::year(year) / month / day;
  return UnixEpoch + TimeSpan::FromDays(static_cast<double>(days.time_since_epoch().count())) +
         TimeSpan::FromSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromUnixSeconds(double seconds) { return UnixEpoch + TimeSpan::FromSeconds(seconds); }

int64_t DateTime::UnixSeconds() const {
  // Ticks are never negative, so the division rounds down even before 1970: half a second before
  // it gives -1.
  return _ticks / TimeSpan::TicksPerSecond - UnixEpoch.Ticks() / TimeSpan::TicksPerSecond;
}

DateTime DateTime::ToLocal() const { return *this + OffsetAt(*this); }

// The offset wanted is the one at the answer, which the first guess is within an hour of.
DateTime DateTime::ToUtc() const { return *this - OffsetAt(*this - OffsetAt(*this)); }

std::string DateTime::Format(const char* pattern) const {
  const std::time_t seconds = UnixSeconds();
  std::tm calendar{};
  gmtime_r(&seconds, &calendar);
  std::array<char, 128> text{};
  // A text that does not fit into the array comes back empty, as strftime then returns 0.
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &calendar)};
}

}  // namespace cinder
