/*
 * Picks one of two attacks and supplies the distance, clip and shell that belong to it, while the
 * pacing base class decides when each is wanted. Everything turns on _currentState: ChooseAttack
 * draws it, AttackDistance, TriggerAttack and Attack read it, and OnAttackComplete moves it on.
 * Starting the clip and firing are separate steps, so the state has to stay the same from
 * TriggerAttack until the shot has left in Attack.
 */
#include "game/combat/enemies/bosses/train_boss.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "game/core/game_logger.h"

namespace cinder {
namespace {

// InitializeEnemy prepares the pools under these names and Attack fires from them, so both must go
// on using the same constants.
constexpr std::string_view ArtilleryPool = "EnemyBossBullet_1";
constexpr std::string_view CannonPool = "EnemyBossBullet_0";

}  // namespace

void TrainBossAnimationController::Describe(Fields& fields) { fields.Required("animator", animator); }

void TrainBossAnimationController::SetMoving(bool moving) { animator->SetInteger("MovementState", moving ? 1 : 0); }

void TrainBossAnimationController::TriggerPrimaryAttack() { animator->SetTrigger("PrimaryAttackTrigger"); }

void TrainBossAnimationController::TriggerSecondaryAttack() { animator->SetTrigger("SecondaryAttackTrigger"); }

void TrainBossAnimationController::TriggerDeath() {
  animator->SetBool("IsDead", true);
  // The movement state is cleared as well, so that the animator is not told to be dead and driving
  // at once.
  SetMoving(false);
}

void TrainBoss::Describe(Fields& fields) {
  PacingBoss::Describe(fields);
  fields("primaryAttackDistance", primaryAttackDistance);
  fields("secondaryAttackDistance", secondaryAttackDistance);
  fields("flightDuration", flightDuration);
  fields.Required("animationController", animationController);
  fields.Required("primaryBulletSpawnPoint", primaryBulletSpawnPoint);
  fields.Required("secondaryBulletSpawnPoint", secondaryBulletSpawnPoint);
}

void TrainBoss::InitializeEnemy() {
  PacingBoss::InitializeEnemy();
  PreparePool(ArtilleryPool);
  PreparePool(CannonPool);
}

// Empty while Idle. With the default fields the artillery asks for 8 units and the cannon for 10.
std::optional<float> TrainBoss::AttackDistance() const {
  if (_currentState == TrainBossState::Idle) return std::nullopt;
  return _currentState == TrainBossState::PrimaryAttack ? primaryAttackDistance : secondaryAttackDistance;
}

// Even odds. A draw of PrimaryAttack leads to artillery, then cannon, then a new draw; a draw of
// SecondaryAttack leads to one cannon attack and then a new draw.
void TrainBoss::ChooseAttack() {
  _currentState = Random::Game().Chance(0.5F) ? TrainBossState::PrimaryAttack : TrainBossState::SecondaryAttack;
  animationController->SetMoving(true);
}

void TrainBoss::TriggerAttack() {
  if (_currentState == TrainBossState::PrimaryAttack) {
    animationController->TriggerPrimaryAttack();
    GameLogger::Log("TrainBoss: Запущена артиллерийская атака.");
  } else {
    animationController->TriggerSecondaryAttack();
    GameLogger::Log("TrainBoss: Запущена пушечная атака.");
  }
}

// Tests both attacks by name instead of using a plain else, so a call that comes after Rest finds
// Idle and fires nothing.
void TrainBoss::Attack() {
  if (_currentState == TrainBossState::PrimaryAttack) {
    GameLogger::Log("TrainBoss: Выстрел артиллерией.");
    LobShell(ArtilleryPool, primaryBulletSpawnPoint, flightDuration);
  } else if (_currentState == TrainBossState::SecondaryAttack) {
    GameLogger::Log("TrainBoss: Выстрел пушечной атакой.");
    FireShell(CannonPool, secondaryBulletSpawnPoint);
  }
}

void TrainBoss::OnAttackComplete() {
  GameLogger::Log("TrainBoss: Атака завершена.");
  // Only the cannon or a Rest can follow the artillery, whereas the cannon may come twice running,
  // since the draw after it is free.
  if (_currentState == TrainBossState::PrimaryAttack) {
    _currentState = TrainBossState::SecondaryAttack;
  } else {
    ChooseAttack();
  }
}

void TrainBoss::Rest() {
  _currentState = TrainBossState::Idle;
  animationController->SetMoving(false);
}

void TrainBoss::Die() {
  PacingBoss::Die();
  animationController->TriggerDeath();
}

}  // namespace cinder
