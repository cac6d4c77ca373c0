#pragma once

namespace cinder::platform {

/// Holds a loop to a frame rate by sleeping, and measures its frames.
class FramePacer {
 public:
  FramePacer();

  /// Sleeps until the next frame is due, and returns the seconds since the last one began. A rate of 0 never sleeps.
  double WaitForNextFrame(int framesPerSecond);

 private:
  double _frameStart;  // monotonic seconds
  double _due;         // when that frame should have begun
};

}  // namespace cinder::platform
