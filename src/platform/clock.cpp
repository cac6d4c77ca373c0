/*
 * Reads wall, monotonic and per-thread processor time, finds the local offset from UTC, and puts
 * the calling thread to sleep. The functions do not depend on one another.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace cinder::platform {

std::int64_t UtcNowMicroseconds() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

double MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  // Joins whole seconds and nanoseconds: 2 s and 500000000 ns give 2.5.
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

int LocalUtcOffsetSeconds(std::int64_t unixSeconds) {
  tzset();  // the zone may have changed since the last call
  const auto instant = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // The offset is positive east of UTC and includes daylight saving: two hours ahead gives 7200.
  // An instant that cannot be converted gives 0.
  return localtime_r(&instant, &local) != nullptr ? static_cast<int>(local.tm_gmtoff) : 0;
}

void SleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace cinder::platform
