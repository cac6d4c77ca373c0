/*
 * Decides on each update whether the train is alive and in range, and passes a change of that
 * answer to the animator. The shell is not fired there but in Attack, which is tied to the clip's
 * events through the handler given to AttackOn. Attack checks the same state again, so the two
 * must keep sharing _currentState.
 */
#include "game/combat/enemies/machines/tower_enemy.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/combat/enemies/enemy_animation_event_handler.h"
#include "game/combat/enemies/enemy_sounds.h"
#include "game/vitals/feedback/effect_pool_manager.h"

namespace cinder {

void TowerAnimationController::Describe(Fields& fields) { fields.Required("animator", animator); }

// The animator receives the enum's number, so the order of TowerState must match what its
// transitions expect.
void TowerAnimationController::SetState(TowerState state) { animator->SetInteger("State", static_cast<int>(state)); }

void TowerEnemy::Describe(Fields& fields) {
  BaseEnemy::Describe(fields);
  fields("isKinematicMode", isKinematicMode);
  fields("attackTriggerDistance", attackTriggerDistance);
  fields("flightDuration", flightDuration);
  fields.Required("towerAnimController", towerAnimController);
  fields.Required("bulletSpawnPoint", bulletSpawnPoint);
  fields.Required("animEventHandler", animEventHandler);
  fields.Required("enemyRigidbody", enemyRigidbody);
}

void TowerEnemy::InitializeEnemy() {
  BaseEnemy::InitializeEnemy();
  AttackOn(*animEventHandler);
  enemyRigidbody->SetKinematic(isKinematicMode);
}

void TowerEnemy::OnEnemyUpdate(Seconds /*deltaTime*/) {
  // The limit itself counts as in range: at the default of 9, a train exactly 9 units away is shot
  // at.
  const bool canShoot = !IsTrainDead() && DistanceToTarget() <= attackTriggerDistance;
  const TowerState state = canShoot ? TowerState::Attacking : TowerState::Idle;
  if (std::exchange(_currentState, state) != state) towerAnimController->SetState(state);
}

void TowerEnemy::Attack() {
  // The clip may still deliver its event after the train has died or left the range; that shot is
  // dropped.
  if (_currentState != TowerState::Attacking) return;
  // The sound depends on the result of LobShell, so it is not heard when no shell was lobbed.
  if (LobShell("EnemyTankBullet_1", bulletSpawnPoint, flightDuration)) EnemySound::Shell();
}

void TowerEnemy::Die() {
  EffectPoolManager::Play("Explosion", CenterPosition(), "TowerEnemy");
  GetObject().Destroy();
}

}  // namespace cinder
