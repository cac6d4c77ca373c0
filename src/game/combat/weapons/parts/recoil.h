#pragma once

#include "engine/content/fields.h"

namespace cinder {

/// The part of a gun that jumps back at each shot. Its fields stand among the gun's own.
class Recoil {
 public:
  void Describe(Fields& fields);
  /// Takes where the part is now for its place of rest.
  void RememberRest() { _restX = recoilTransform->LocalPosition().x; }

  // Each is over within `cooldown`, in time for the next shot.

  /// One move back, for a curve that ends at 0 and so brings the part home itself.
  void Kick(Seconds cooldown);
  /// One move back and another home, for a curve that ends at 1.
  void KickAndReturn(Seconds cooldown);
  void Reset();

 private:
  Ref<Object> recoilTransform;
  float recoilDistance = 0.12F;  // units
  Curve recoilCurve;

  float _restX = 0;
};

}  // namespace cinder
