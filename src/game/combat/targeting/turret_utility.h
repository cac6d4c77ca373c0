#pragma once

#include <optional>
#include <vector>

#include "game/combat/targeting/targetable.h"

namespace cinder {

class Bullet;
class Collider;
class Object;

/// Finding something to shoot at, aiming at it, and handing out the damage.
namespace TurretUtility {

enum class SearchShape {
  Circle,
  Square,  // as wide as the range on either side, and as tall as the screen
};

/// A search looks at no more colliders than this, however crowded the area.
inline constexpr size_t MaxTargetsToCheck = 10;

/// The target that a collider belongs to, unless it is dead.
ITargetable* LivingTargetOf(const Collider& collider);
/// Every living target that the circle touches, activated or not.
std::vector<ITargetable*> FindTargetsInRadius(Vec2 centre, float radius);
/// The nearest living, activated target. In a square only the horizontal distance counts.
ITargetable* FindNearestTarget(Vec2 origin, float range, SearchShape shape);
/// Any living target, activated or not.
ITargetable* FindRandomTarget(Vec2 origin, float range, SearchShape shape);

/// A unit direction at most half of `spread` to either side.
Vec2 GetSpreadDirection(Vec2 baseDirection, Degrees spread);
/// How far the turret has still to turn, 0 to 180.
Degrees GetAngleDifference(const Object& turret, Vec2 target);
/// The velocity at which a thrown thing lands on `target`; nothing if that is out of reach. `gravity` is positive.
std::optional<Vec2> CalculateLaunchVelocity(Vec2 origin, Vec2 target, float speed, float gravity, bool useHighArc);

/// Hurts all of the other side that the circle touches; the train only once.
void ApplyExplosionDamage(const Bullet& bullet, Vec2 centre, float radius);
/// False if the collider belongs to no living target.
bool DamageTarget(const Bullet& bullet, const Collider& hit, DamageType damageType);
/// False if there is no train.
bool DamagePlayer(const Bullet& bullet);

}  // namespace TurretUtility
}  // namespace cinder
