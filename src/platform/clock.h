#pragma once

#include <cstdint>

namespace cinder::platform {

/// The wall clock, in microseconds since 1970-01-01 00:00 UTC. The user may set it back.
std::int64_t UtcNowMicroseconds();

/// Seconds since some fixed moment. Never goes back.
double MonotonicSeconds();

/// Seconds that the calling thread has spent on a processor: unlike the monotonic clock, it stands still while the
/// thread waits or another takes its processor.
double ThreadCpuSeconds();

/// How many seconds local time is ahead of UTC at an instant (seconds since 1970), by the system's zone or TZ.
int LocalUtcOffsetSeconds(std::int64_t unixSeconds);

void SleepSeconds(double seconds);

}  // namespace cinder::platform
