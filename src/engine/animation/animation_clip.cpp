/*
 * Maps a clip's content fields and rejects a clip without a positive duration, or with an event
 * outside the span from 0 up to that duration.
 */
#include "engine/animation/animation_clip.h"

namespace cinder {

void AnimationClip::Describe(Fields& fields) {
  fields("duration", duration);
  fields("loop", loop);
  fields("tracks", tracks);
  fields("events", events);
}

void AnimationClip::Validate() {
  if (duration <= 0) throw ContentError("a clip needs a duration");
  for (const Event& event : events) {
    if (event.time < 0 || event.time >= duration)
      throw ContentError(fmt::format("the event {} is not before the clip's end", event.name));
  }
}

}  // namespace cinder
