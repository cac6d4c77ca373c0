#pragma once

#include "engine/base/random.h"
#include "game/vitals/damage_type.h"

namespace cinder {

class Body;

/// The push that throws a dying soldier into the air.
struct EnemyDeathPhysics {
  static constexpr FloatRange DeathImpulseForceTrainRange{6, 9};
  static constexpr FloatRange DeathImpulseForceNormalRange{4, 6};
  static constexpr FloatRange DeathImpulseForceFireRange{3, 5};
  static constexpr FloatRange DeathImpulseForceExplosiveRange{5, 12};
  static constexpr FloatRange DeathImpulseForceWeakRange{2, 4};

  /// Up, and to either side; after a ram always forward.
  static void ApplyDeathImpulse(Body& body, DamageType damageType, bool weakImpulse);
};

}  // namespace cinder
