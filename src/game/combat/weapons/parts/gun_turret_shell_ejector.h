#pragma once

#include "engine/content/fields.h"

namespace cinder {

class ParticleSystem;

/// Throws a gun's spent casings out.
class GunTurretShellEjector : public Component {
 public:
  void Describe(Fields& fields) override;
  void EjectShell();

 private:
  Ref<ParticleSystem> shellParticleSystem;
  Vec2 ejectOffset{0};
  FloatRange ejectForceRange;  // units a second
  Vec2 ejectDirection{-0.5F, 1};
};

}  // namespace cinder
