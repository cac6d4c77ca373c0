#include "platform/frame_pacer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/clock.h"

namespace cinder::platform {

// The first frame is due at once: nothing came before it to wait for.
FramePacer::FramePacer() : _frameStart(MonotonicSeconds()), _due(-std::numeric_limits<double>::infinity()) {}

double FramePacer::WaitForNextFrame(int framesPerSecond) {
  const double period = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
  const double now = MonotonicSeconds();
  // Counting from when the last frame was due keeps oversleeping from adding up. A late frame is not caught up on.
  _due = std::max(_due + period, now);
  SleepSeconds(_due - now);
  const double previousStart = std::exchange(_frameStart, MonotonicSeconds());
  return _frameStart - previousStart;
}

}  // namespace cinder::platform
