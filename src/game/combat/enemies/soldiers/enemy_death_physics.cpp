/*
 * Turns a kind of damage into one upward and sideways impulse on a body. A weak push replaces the
 * strength range but still takes its sideways factor from the damage type, so a weak push from a
 * train goes toward positive x too.
 */
#include "game/combat/enemies/soldiers/enemy_death_physics.h"

#include "engine/physics/body.h"

namespace cinder {
namespace {

FloatRange StrengthOf(DamageType damageType) {
  switch (damageType) {
    case DamageType::Fire: return EnemyDeathPhysics::DeathImpulseForceFireRange;
    case DamageType::Explosive: return EnemyDeathPhysics::DeathImpulseForceExplosiveRange;
    case DamageType::Train: return EnemyDeathPhysics::DeathImpulseForceTrainRange;
    case DamageType::Normal: break;
  }
  return EnemyDeathPhysics::DeathImpulseForceNormalRange;
}

float DrawSidewaysFactor(DamageType damageType) {
  Random& random = Random::Game();
  if (damageType == DamageType::Train) return random.Range(0.25F, 0.75F);
  // The lower bound keeps the body from going straight up; the coin toss then picks the side.
  const float factor = random.Range(0.1F, 0.75F);
  return random.Chance(0.5F) ? -factor : factor;
}

}  // namespace

void EnemyDeathPhysics::ApplyDeathImpulse(Body& body, DamageType damageType, bool weakImpulse) {
  const float strength = (weakImpulse ? DeathImpulseForceWeakRange : StrengthOf(damageType)).GetRandomValue();
  body.SetSimulated(true);
  // The factor is relative to the strength: strength 4 and factor -0.5 give the impulse (-2, 4).
  body.AddImpulse(strength * Vec2{DrawSidewaysFactor(damageType), 1});
}

}  // namespace cinder
