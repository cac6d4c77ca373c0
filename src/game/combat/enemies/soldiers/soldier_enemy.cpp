/*
 * Runs a soldier from setup to removal. Each update measures the distance to the train, lets guard
 * or normal mode choose the state, and touches the animation only when that state has changed.
 * Shots take another path: `Attack` checks `IsAttacking` and then calls the virtual `Shoot`. Death
 * throws the body, a timer arms the landing, and the next ground contact ends the simulation and
 * schedules removal. Subclasses change single steps of this by overriding the virtual methods.
 */
#include "game/combat/enemies/soldiers/soldier_enemy.h"

#include "engine/content/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/time/timer.h"
#include "game/combat/enemies/enemy_animation_event_handler.h"
#include "game/combat/enemies/enemy_sounds.h"
#include "game/combat/enemies/soldiers/enemy_animation_controller.h"
#include "game/combat/enemies/soldiers/enemy_death_physics.h"
#include "game/combat/enemies/soldiers/enemy_eyes.h"
#include "game/combat/projectiles/bullet.h"
#include "game/core/game_logger.h"
#include "game/core/layers.h"

namespace cinder {
namespace {

// Time enough for the dead to leave the ground that they stood on.
constexpr Seconds TakeOffTime = 0.3F;

}  // namespace

void SoldierEnemy::Describe(Fields& fields) {
  BaseEnemy::Describe(fields);
  fields("speed", speed);
  fields("attackDistance", attackDistance);
  fields("fleeDistance", fleeDistance);
  fields("resumeDistance", resumeDistance);
  fields("useRandomAttackDistance", useRandomAttackDistance);
  fields("randomAttackDistanceRange", randomAttackDistanceRange);
  fields("useRandomSpeed", useRandomSpeed);
  fields("randomSpeedRange", randomSpeedRange);
  fields("isGuardMode", isGuardMode);
  fields("isKinematicMode", isKinematicMode);
  fields("ignoreFlee", ignoreFlee);
  fields("customBulletScale", customBulletScale);
  fields("bulletScale", bulletScale);
  fields("bulletSpawnPoint", bulletSpawnPoint);
  fields("destroyDelayAfterLanding", destroyDelayAfterLanding);
  fields("fallenSortingOrder", fallenSortingOrder);
  fields.Required("animationController", animationController);
  fields.Required("animEventHandler", animEventHandler);
  fields.Required("flipTransform", flipTransform);
  fields.Required("enemyEyes", enemyEyes);
  fields.Required("enemyRigidbody", enemyRigidbody);
}

void SoldierEnemy::InitializeEnemy() {
  BaseEnemy::InitializeEnemy();
  // The name is virtual, so a subclass prepares the pool of its own projectile here.
  PreparePool(GetBulletPoolName());
  if (!bulletSpawnPoint) GameLogger::LogWarning("{}: BulletSpawnPoint не назначен!", GetObject().Name());
  AttackOn(*animEventHandler);
  DrawRandomTraits();
  // Both flags are needed: a soldier outside guard mode is not made kinematic even if
  // `isKinematicMode` is set.
  enemyRigidbody->SetKinematic(isGuardMode && isKinematicMode);
  currentState = isGuardMode ? SoldierState::Guarding : SoldierState::Idle;
  UpdateStateAnimations(currentState);
}

void SoldierEnemy::DrawRandomTraits() {
  if (useRandomSpeed) {
    // The exchange stores the drawn speed and hands back the configured one, whose ratio keeps the
    // legs in step with the ground. A draw of 0.6 against a default of 0.8 plays the run at 0.75
    // of its base speed.
    const float defaultSpeed = std::exchange(speed, randomSpeedRange.GetRandomValue());
    animationController->SetRunAnimationSpeed(speed / defaultSpeed);
  }
  if (useRandomAttackDistance) attackDistance = randomAttackDistanceRange.GetRandomValue();
}

void SoldierEnemy::OnActivated() {
  currentState = isGuardMode ? SoldierState::Guarding : SoldierState::Approaching;
  UpdateStateAnimations(currentState);
}

void SoldierEnemy::OnEnemyUpdate(Seconds deltaTime) {
  const SoldierState before = currentState;
  if (isGuardMode) {
    UpdateGuardMode(DistanceToTarget(), IsTrainDead());
  } else {
    UpdateNormalMode(DistanceToTarget(), IsTrainDead(), deltaTime);
  }
  // Repeating this for an unchanged state would trigger the attack chain again on each update.
  if (currentState != before) UpdateStateAnimations(currentState);
}

void SoldierEnemy::UpdateGuardMode(float distanceToPlayer, bool playerIsDead) {
  const bool canShoot = distanceToPlayer <= attackDistance && !playerIsDead;
  // A guard has no fear and no walking: he shoots within range of a living train and otherwise
  // waits, turned toward it.
  currentState = canShoot ? SoldierState::Attacking : SoldierState::Guarding;
  UpdateFacing(DirectionToTarget());
}

void SoldierEnemy::UpdateNormalMode(float distanceToPlayer, bool playerIsDead, Seconds deltaTime) {
  using enum SoldierState;
  // A dead train idles those who ignore fear. The others go on approaching and fleeing, but can no
  // longer shoot.
  if (playerIsDead && ignoreFlee) {
    currentState = Idle;
    return;
  }
  // Fleeing begins below `fleeDistance` but ends only at `resumeDistance`, and the gap prevents
  // flickering between the two. With the defaults of 3.25 and 8, a soldier scared at 3 keeps
  // running at 5, although he could shoot from there.
  const bool isScared = !ignoreFlee && distanceToPlayer < fleeDistance;
  const bool canShoot = distanceToPlayer <= attackDistance && !playerIsDead;
  switch (currentState) {
    case Idle:
      if (!playerIsDead) currentState = Approaching;
      break;
    case Approaching:
      if (!isScared) Walk(speed * deltaTime);
      // After the step he may open fire in the same update. The distance tested was measured
      // before he moved.
      [[fallthrough]];
    case Attacking:
      currentState = canShoot ? Attacking : Approaching;
      // Comes after the shooting test, so fear wins when both apply.
      if (isScared) currentState = Fleeing;
      break;
    case Fleeing:
      Walk(-speed * deltaTime);
      if (distanceToPlayer >= resumeDistance) currentState = Approaching;
      break;
    case Guarding: currentState = Approaching; break;
  }
}

void SoldierEnemy::Walk(float step) {
  const Vec2 toTarget = AimPoint() - Position();
  // The cap stops an approach at the aim point. A negative step passes through it unchanged and so
  // reverses the direction.
  const Vec2 move = Normalized(toTarget) * std::min(step, Length(toTarget));
  GetObject().Translate(move);
  UpdateFacing(move.x);
}

void SoldierEnemy::UpdateFacing(float moveDirectionX) {
  const Vec2 scale = flipTransform->LocalScale();
  // A positive scale faces left, so equal signs mean that he faces the wrong way. Moving by 0.5 at
  // scale 1 flips him to -1; moving by -0.5 leaves him alone, and so does 0.
  if (moveDirectionX * scale.x > 0) flipTransform->SetLocalScale({-scale.x, scale.y});
}

void SoldierEnemy::UpdateStateAnimations(SoldierState newState) {
  const auto show = [this](MovementState movement, FaceType face) {
    animationController->SetMovementState(movement);
    enemyEyes->SetFace(face);
  };
  switch (newState) {
    case SoldierState::Idle: return show(MovementState::Idle, FaceType::Idle);
    case SoldierState::Approaching: return show(MovementState::Run, FaceType::Normal);
    case SoldierState::Fleeing: return show(MovementState::RunFear, FaceType::Fearful);
    case SoldierState::Guarding: return show(MovementState::Idle, FaceType::FedUp);
    // The face is left as it was, so an attack begun while approaching keeps the Normal face.
    case SoldierState::Attacking: return animationController->TriggerAttackChain();
  }
}

void SoldierEnemy::Attack() {
  // Drops an attack event that comes after the state has moved on. Being final, this check holds
  // for subclasses, which adjust `IsAttacking` or `Shoot` instead.
  if (IsAttacking()) Shoot();
}

void SoldierEnemy::Shoot() {
  Bullet* bullet = FireBullet(GetBulletPoolName(), bulletSpawnPoint);
  if (bullet != nullptr && customBulletScale) bullet->SetScale(bulletScale);
}

void SoldierEnemy::Dismount() {
  BaseEnemy::Dismount();
  enemyRigidbody->SetKinematic(false);
}

void SoldierEnemy::Die() {
  BaseEnemy::Die();
  // Releases a kinematic guard before the impulse is applied, so that he can be thrown and fall.
  if (isGuardMode) Dismount();
  UpdateFacing(Random::Cosmetic().Chance(0.5F) ? -1 : 1);
  // Ground contacts do not count as a landing until this fires. The unscaled clock keeps the delay
  // independent of the game's time scale.
  After(
      this, TakeOffTime, [this] { ArmLanding(); }, Clock::Unscaled);
  animationController->TriggerDeath();
  enemyEyes->SetFace(FaceType::Death);
  // Both the root model and its sorting group may be missing; the drawing order then stays as it
  // is.
  if (SortingGroup* model = RootModel() ? RootModel()->Get<SortingGroup>() : nullptr) {
    model->SetSortingOrder(fallenSortingOrder);
  }
  ApplyDeathImpulse();
  if (Random::Cosmetic().Chance(0.5F)) EnemySound::Scream();
}

void SoldierEnemy::ApplyDeathImpulse() {
  EnemyDeathPhysics::ApplyDeathImpulse(*enemyRigidbody, LastDamageType(), /*weakImpulse=*/false);
}

void SoldierEnemy::OnContact(Collider& other) {
  BaseEnemy::OnContact(other);
  if (_canLand && CollisionLayers::IsGroundLayer(other.GetObject().GetLayer())) Land();
}

void SoldierEnemy::ArmLanding() {
  _canLand = true;
  // Thrown against a slope he may never have left the ground; this makes a touch that is still going on a new one.
  enemyRigidbody->SetSimulated(false);
  enemyRigidbody->SetSimulated(true);
}

void SoldierEnemy::Land() {
  // Cleared first, so that a further ground contact cannot land him twice. Switching off the
  // simulation then leaves the body where it fell until the delayed removal.
  _canLand = false;
  animationController->TriggerLanding();
  enemyRigidbody->SetSimulated(false);
  SelfDestroy(destroyDelayAfterLanding);
}

}  // namespace cinder
