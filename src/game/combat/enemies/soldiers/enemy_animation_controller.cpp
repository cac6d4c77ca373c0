/*
 * Drives a soldier's animator through its parameters. "StateMachine" selects moving, attacking or
 * dying, "AnimState" the variant, and triggers start the attack chain and the death. Movement
 * calls also decide whether the weapon is visible, and death hides it.
 */
#include "game/combat/enemies/soldiers/enemy_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"

namespace cinder {
namespace {

// Values of the "StateMachine" parameter.
constexpr int Moving = 0;
constexpr int Attacking = 1;
constexpr int Dying = 2;

}  // namespace

void EnemyAnimationController::Describe(Fields& fields) {
  fields.Required("animator", animator);
  fields("weaponObject", weaponObject);
  fields("weaponHideState", weaponHideState);
  fields("deathLaunchVariants", deathLaunchVariants);
  fields("baseRunAnimationSpeed", baseRunAnimationSpeed);
}

void EnemyAnimationController::SetMovementState(MovementState state) {
  animator->SetInteger("StateMachine", Moving);
  animator->SetInteger("AnimState", static_cast<int>(state));
  // By default RunFear hides the weapon and the next Idle or Run shows it again. Starting an
  // attack leaves its visibility alone.
  ShowWeapon(state != weaponHideState);
}

void EnemyAnimationController::TriggerAttackChain() {
  animator->SetInteger("StateMachine", Attacking);
  animator->SetTrigger("StartAttackChain");
}

void EnemyAnimationController::TriggerDeath() {
  // With an empty list "AnimState" keeps its last value, and Pick is not asked to choose from
  // nothing.
  if (!deathLaunchVariants.empty()) animator->SetInteger("AnimState", Random::Cosmetic().Pick(deathLaunchVariants));
  animator->SetInteger("StateMachine", Dying);
  animator->SetTrigger("DeathTrigger");
  ShowWeapon(false);
}

void EnemyAnimationController::TriggerLanding() { animator->SetBool("DeathLanding", true); }

void EnemyAnimationController::SetRunAnimationSpeed(float multiplier) {
  // Scales the configured base, not the last result, so repeated calls do not compound.
  animator->SetFloat("RunAnimationSpeed", baseRunAnimationSpeed * multiplier);
}

void EnemyAnimationController::ShowWeapon(bool shown) {
  if (weaponObject) weaponObject->SetActive(shown);
}

}  // namespace cinder
