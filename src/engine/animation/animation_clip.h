#pragma once

#include "engine/content/fields.h"

namespace cinder {

/// What a clip can move. Position and rotation add to the piece's pose in its template; the rest multiply it.
/// `scale` goes together with `scaleX` and `scaleY`; `alpha` is that of the piece's own drawable.
NAMED_ENUM(Channel, x, y, rotation, scale, scaleX, scaleY, alpha);

/// Keyframes for the pieces of a cut-out rig, and events along the way:
///
///     "shoot": {"type": "AnimationClip", "duration": 1.2, "loop": true,
///               "tracks": {"Arm": {"x": [[0, 0], [0.3, 0], [0.35, 0.1], [0.6, 0]]}, "Head": {"rotation": -5}},
///               "events": [{"time": 0.3, "name": "TriggerAttackEvent"}]}
class AnimationClip : public Asset {
 public:
  struct Event {
    Seconds time = 0;
    std::string name;  // goes to `OnClipEvent` of the components beside the animator

    void Describe(Fields& fields) {
      fields("time", time);
      fields.Required("name", name);
    }
  };

  void Describe(Fields& fields) override;
  void Validate() override;

  Seconds duration = 1;
  bool loop = false;
  /// By the name of an object beneath the animator, or "." for its own. A name ending in "?" may be missing from a rig.
  /// A curve's times are seconds.
  std::map<std::string, std::map<Channel, Curve>> tracks;
  std::vector<Event> events;
};

}  // namespace cinder
