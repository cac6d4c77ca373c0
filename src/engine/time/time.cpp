/*
 * Turns a frame's elapsed time, clamped, into one step per clock, in the order of `Clock`'s
 * values, and adds it up.
 */
#include "engine/time/time.h"

namespace cinder {

void Time::BeginFrame(Seconds elapsed) {
  const Seconds device = std::clamp(elapsed, 0.F, LongestFrame);
  const Seconds unscaled = _suspended ? 0 : device;
  _delta = {unscaled * _scale, unscaled, device};
  for (size_t clock = 0; clock < _now.size(); ++clock) _now[clock] += _delta[clock];
  ++_frame;
}

}  // namespace cinder
