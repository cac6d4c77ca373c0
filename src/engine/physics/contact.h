#pragma once

#include "engine/physics/collider.h"

namespace cinder {

/// Two colliders that began to touch in this frame.
struct Contact {
  Contact(Collider& first, Collider& second, float moment = 0)
      : a(&first), b(&second), aPresence(first.WhileEnabled()), bPresence(second.WhileEnabled()), when(moment) {}

  /// False once an earlier contact has taken either away, even if a pool has handed it out again since.
  bool StillHolds() const { return aPresence.IsAlive() && bPresence.IsAlive() && a->IsPresent() && b->IsPresent(); }

  Collider* a;
  Collider* b;
  Life aPresence;
  Life bPresence;
  float when;  // how far through the frame, 0 to 1
};

}  // namespace cinder
