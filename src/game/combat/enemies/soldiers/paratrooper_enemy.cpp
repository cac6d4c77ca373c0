/*
 * Adds a descent and a separate attack flag to the common soldier. Each update first lets the base
 * choose a course and move him along x, then sinks him, and then may start an attack. As the
 * attack is not a state in normal mode, he can shoot while drifting either way.
 */
#include "game/combat/enemies/soldiers/paratrooper_enemy.h"

#include "engine/physics/body.h"
#include "game/combat/enemies/enemy_sounds.h"
#include "game/combat/enemies/soldiers/enemy_animation_controller.h"
#include "game/combat/enemies/soldiers/enemy_death_physics.h"
#include "game/vitals/feedback/effect_pool_manager.h"

namespace cinder {

void ParatrooperEnemy::Describe(Fields& fields) {
  SoldierEnemy::Describe(fields);
  descent.Describe(fields);
  fields.Required("parachuteModel", parachuteModel);
}

void ParatrooperEnemy::InitializeEnemy() {
  SoldierEnemy::InitializeEnemy();
  // Without gravity his height is left to `descent`; `Die` turns gravity back on.
  enemyRigidbody->SetGravityScale(0);
}

void ParatrooperEnemy::OnActivated() {
  SoldierEnemy::OnActivated();
  descent.Begin(GetObject());
}

void ParatrooperEnemy::OnEnemyUpdate(Seconds deltaTime) {
  SoldierEnemy::OnEnemyUpdate(deltaTime);
  descent.Sink(GetObject(), speed * deltaTime);
  // Comes after the base update, which may have changed course and cleared the flag. A new attack
  // can then start in the same update and override the run animation just set. While the flag
  // stands, the chain is not triggered again.
  if (_isAttacking || IsTrainDead() || DistanceToTarget() > attackDistance) return;
  _isAttacking = true;
  animationController->TriggerAttackChain();
}

void ParatrooperEnemy::UpdateNormalMode(float distanceToPlayer, bool playerIsDead, Seconds deltaTime) {
  using enum SoldierState;
  const Vec2 toTrain{DirectionToTarget(), 0};
  if (playerIsDead) {
    currentState = Idle;
  } else if (currentState == Approaching) {
    // The cap stops him at the train's x instead of carrying him past it.
    GetObject().Translate(toTrain * std::min(speed * deltaTime, distanceToPlayer));
    if (distanceToPlayer <= fleeDistance) ChangeCourse(Fleeing);
  } else if (currentState == Fleeing) {
    // The train's speed is added so that he gains distance on a train coming after him: at train
    // speed 2 and own speed 0.8 he moves 2.8 units a second.
    GetObject().Translate(-toTrain * (TrainSpeed() + speed) * deltaTime);
    if (distanceToPlayer > resumeDistance) ChangeCourse(Approaching);
  } else {
    ChangeCourse(Approaching);
  }
}

void ParatrooperEnemy::ChangeCourse(SoldierState state) {
  currentState = state;
  _isAttacking = false;
}

void ParatrooperEnemy::UpdateStateAnimations(SoldierState newState) {
  animationController->SetMovementState(newState == SoldierState::Idle ? MovementState::Idle : MovementState::Run);
}

void ParatrooperEnemy::Die() {
  SoldierEnemy::Die();
  enemyRigidbody->SetGravityScale(1);
  // Played before the parachute is hidden, at the place where it hangs.
  EffectPoolManager::Play("SmokeExplosion0", parachuteModel->Position());
  EnemySound::Wreck();
  parachuteModel->SetActive(false);
}

void ParatrooperEnemy::ApplyDeathImpulse() {
  EnemyDeathPhysics::ApplyDeathImpulse(*enemyRigidbody, LastDamageType(), /*weakImpulse=*/true);
}

}  // namespace cinder
