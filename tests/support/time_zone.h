#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace cinder {

/// Puts the process in a time zone, written as TZ takes it, to the end of its scope: "WEST5" is five hours behind UTC.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* before = std::getenv("TZ")) _before = before;
    setenv("TZ", zone, 1);
    tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;
  ~TimeZone() {
    _before ? setenv("TZ", _before->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> _before;
};

}  // namespace cinder
