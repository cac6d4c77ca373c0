#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <string>

namespace cinder {

/// A length of wall-clock time, in ticks of 100 ns.
struct TimeSpan {
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;

  int64_t ticks = 0;

  static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * TicksPerSecond)}; }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  constexpr double TotalHours() const { return TotalSeconds() / 3600; }

  constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr): it misreads <=>
};

/// A reading of a calendar clock, UTC unless said otherwise: ticks of 100 ns since the year 1 began.
/// It always lies within the years 1 to 9999, so sums and differences of loaded dates cannot overflow.
class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : _ticks(std::clamp<int64_t>(ticks, 0, MaxTicks)) {}
  static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixSeconds(double seconds);

  constexpr int64_t Ticks() const { return _ticks; }
  int64_t UnixSeconds() const;
  /// The midnight at which this day began, on the same clock.
  constexpr DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay); }
  /// This UTC reading on the player's clock, and back.
  DateTime ToLocal() const;
  DateTime ToUtc() const;
  /// With the codes of strftime: "%Y-%m-%d".
  std::string Format(const char* pattern) const;

  constexpr DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.ticks); }
  constexpr DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.ticks); }
  constexpr TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
  auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr): it misreads <=>

 private:
  int64_t _ticks = 0;
};

}  // namespace cinder
