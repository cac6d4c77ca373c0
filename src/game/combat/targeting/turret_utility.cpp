/*
 * Finds targets by physics overlap, works out aiming angles and launch velocities, and passes a
 * bullet's damage to whichever side it should hurt. The searches turn colliders into targets
 * through LivingTargetOf, which drops the dead ones. FindNearestTarget and FindRandomTarget share
 * Search and its small fixed buffer, while FindTargetsInRadius uses the overlap without a buffer
 * and is not bound by MaxTargetsToCheck. Damage to the train goes through HurtTrain. No state is
 * kept between calls.
 */
#include "game/combat/targeting/turret_utility.h"

#include <array>
#include <limits>

#include "engine/physics/physics.h"
#include "game/combat/projectiles/bullet.h"
#include "game/core/game_logger.h"
#include "game/core/layers.h"
#include "game/train/train_player.h"

namespace cinder::TurretUtility {
namespace {

constexpr float SquareHeight = 25;  // units

using ColliderBuffer = std::array<Collider*, MaxTargetsToCheck>;

std::span<Collider*> Search(Vec2 origin, float range, SearchShape shape, ColliderBuffer& buffer) {
  if (shape == SearchShape::Circle) return Physics::OverlapCircle(origin, range, TargetLayerMasks::AllTargets, buffer);
  // The box is centred on the origin and takes its full width, so a range of 8 makes it 16 wide.
  return Physics::OverlapBox(origin, {2 * range, SquareHeight}, 0, TargetLayerMasks::AllTargets, buffer);
}

bool HurtTrain(const Bullet& bullet, std::string_view caller) {
  if (!TrainPlayer::Instance) {
    GameLogger::LogWarning("{}: TrainPlayer.Instance не найден!", caller);
    return false;
  }
  TrainPlayer::Instance->TakeDamage(bullet.Damage());
  return true;
}

}  // namespace

ITargetable* LivingTargetOf(const Collider& collider) {
  auto* target = collider.GetObject().Get<ITargetable>();
  return target != nullptr && !target->IsDead() ? target : nullptr;
}

std::vector<ITargetable*> FindTargetsInRadius(Vec2 centre, float radius) {
  std::vector<ITargetable*> targets;
  for (const Collider* collider : Physics::OverlapCircle(centre, radius, TargetLayerMasks::AllTargets)) {
    if (ITargetable* target = LivingTargetOf(*collider)) targets.push_back(target);
  }
  return targets;
}

ITargetable* FindNearestTarget(Vec2 origin, float range, SearchShape shape) {
  ColliderBuffer buffer{};
  ITargetable* nearest = nullptr;
  float shortest = std::numeric_limits<float>::infinity();
  for (const Collider* collider : Search(origin, range, shape, buffer)) {
    ITargetable* target = LivingTargetOf(*collider);
    if (target == nullptr || !target->IsActivated()) continue;
    const Vec2 offset = target->CenterPosition() - origin;
    // With targets at offsets (3, 10) and (4, 0), a square search picks the first, as 3 is less
    // than 4; a circle search picks the second, as 4 is less than about 10.4.
    const float distance = shape == SearchShape::Square ? std::abs(offset.x) : Length(offset);
    // On a tie the target found first stays.
    if (distance < shortest) {
      shortest = distance;
      nearest = target;
    }
  }
  return nearest;
}

ITargetable* FindRandomTarget(Vec2 origin, float range, SearchShape shape) {
  ColliderBuffer buffer{};
  const std::span<Collider*> found = Search(origin, range, shape, buffer);
  // The living are moved to the front of the buffer, and what lies behind `firstDead` must not be
  // read. Hence the narrower span, which may be empty and is checked before the pick.
  const auto firstDead = std::remove_if(found.begin(), found.end(),
                                        [](const Collider* collider) { return LivingTargetOf(*collider) == nullptr; });
  const std::span<Collider*> living(found.begin(), firstDead);
  return living.empty() ? nullptr : LivingTargetOf(*Random::Game().Pick(living));
}

Vec2 GetSpreadDirection(Vec2 baseDirection, Degrees spread) {
  // A spread of 10 turns the direction by -5 to 5 degrees.
  return DirectionOf(AngleOf(baseDirection) + Random::Game().Range(-spread / 2, spread / 2));
}

Degrees GetAngleDifference(const Object& turret, Vec2 target) {
  // The difference goes the short way round: a turret at 350 degrees and a target at 10 are 20
  // apart, not 340.
  return std::abs(DeltaAngle(turret.Rotation(), AngleOf(Normalized(target - turret.Position()))));
}

std::optional<Vec2> CalculateLaunchVelocity(Vec2 origin, Vec2 target, float speed, float gravity, bool useHighArc) {
  const Vec2 offset = target - origin;
  const float speedSquared = speed * speed;
  // Negative when the target is out of reach. With speed 10, gravity 10 and a target 8 away on the
  // level it is 10000 - 6400 = 3600; at a distance of 10 it is 0 and both arcs become one at 45
  // degrees; at 11 it is below 0.
  const float discriminant =
      speedSquared * speedSquared - gravity * (gravity * offset.x * offset.x + 2 * offset.y * speedSquared);
  if (discriminant < 0) return std::nullopt;
  const float root = std::sqrt(discriminant);
  // The two parts are the run and rise of the launch angle. In the example the root is 60, so the
  // low arc has (80, 40), about 27 degrees, and the high one (80, 160), about 63. Nothing is
  // divided by `offset.x`, so a target straight above works, and its sign carries the shot left or
  // right.
  return speed * DirectionOf(AngleOf({gravity * offset.x, speedSquared + (useHighArc ? root : -root)}));
}

void ApplyExplosionDamage(const Bullet& bullet, Vec2 centre, float radius) {
  if (bullet.OwnerType() == BulletOwner::Enemy) {
    // One slot is enough: it only matters whether the train was touched, and however many of its
    // colliders are, it is hurt once.
    std::array<Collider*, 1> train{};
    if (!Physics::OverlapCircle(centre, radius, CollisionLayers::PlayerHealth, train).empty())
      HurtTrain(bullet, "ExplosionHelper");
    return;
  }
  for (ITargetable* target : FindTargetsInRadius(centre, radius)) {
    // One death can bring on another while the list is being walked.
    if (!target->IsDead())
      target->TakeDamage(static_cast<float>(bullet.Damage()), DamageType::Explosive, bullet.IsCritical());
  }
}

bool DamageTarget(const Bullet& bullet, const Collider& hit, DamageType damageType) {
  ITargetable* target = LivingTargetOf(hit);
  if (target == nullptr) return false;
  target->TakeDamage(static_cast<float>(bullet.Damage()), damageType, bullet.IsCritical());
  return true;
}

bool DamagePlayer(const Bullet& bullet) { return HurtTrain(bullet, "TurretUtility"); }

}  // namespace cinder::TurretUtility
