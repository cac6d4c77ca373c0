/*
 * Drives a boss that picks an attack, keeps the distance that attack needs, and changes form once
 * its health has dropped far enough. The state carries the choice through the cycle: `Idle` makes
 * `PacingBoss` call `ChooseAttack`, the chosen state sets the distance, the clip and the
 * projectile, and the end of the clip returns it to `Idle`. The second phase adds the bomb to the
 * choice, and switches the animation layers and a collider.
 */
#include "game/combat/enemies/bosses/dual_phase_boss.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/time/tween.h"
#include "game/combat/projectiles/shootable_bullets.h"
#include "game/core/game_logger.h"
#include "game/vitals/health_component.h"

namespace cinder {
namespace {

constexpr std::string_view CannonPool = "Enemy_BossBullet_2";
constexpr std::string_view BombPool = "Enemy_BossBullet_3";

}  // namespace

void DualPhaseBossAnimationController::Describe(Fields& fields) {
  fields.Required("animator", animator);
  fields("wheelsLayerIndex", wheelsLayerIndex);
  fields("walkerLayerIndex", walkerLayerIndex);
  fields("transitionDuration", transitionDuration);
}

void DualPhaseBossAnimationController::SetMoving(bool moving) { animator->SetInteger("MovementState", moving ? 1 : 0); }

void DualPhaseBossAnimationController::TriggerCannonAttack() { animator->SetTrigger("CannonAttackTrigger"); }

void DualPhaseBossAnimationController::TriggerBombAttack() { animator->SetTrigger("BombAttackTrigger"); }

void DualPhaseBossAnimationController::TransitionToWalker() {
  // Both blends take the same time, so the wheels fade out while the legs fade in.
  BlendLayer(wheelsLayerIndex, 0);
  BlendLayer(walkerLayerIndex, 1);
}

void DualPhaseBossAnimationController::BlendLayer(int layer, float weight) {
  // The tween starts from the weight the layer has at that moment, not from a fixed 0 or 1.
  const auto get = [this, layer] { return animator->LayerWeight(layer); };
  const auto set = [this, layer](float value) { animator->SetLayerWeight(layer, value); };
  TweenProperty(this, get, set, weight, transitionDuration);
}

void DualPhaseBoss::Describe(Fields& fields) {
  PacingBoss::Describe(fields);
  fields("healthToSwitchPhaseTwo", healthToSwitchPhaseTwo);
  fields("bulletFlightDuration", bulletFlightDuration);
  fields("bombDamage", bombDamage);
  fields("cannonAttackDistance", cannonAttackDistance);
  fields("bombAttackDistance", bombAttackDistance);
  fields.Required("cannonBulletSpawnPoint", cannonBulletSpawnPoint);
  fields.Required("bombBulletSpawnPoint", bombBulletSpawnPoint);
  fields.Required("animationController", animationController);
  fields.Required("extraColliderPhase2", extraColliderPhase2);
}

void DualPhaseBoss::InitializeEnemy() {
  PacingBoss::InitializeEnemy();
  PreparePool(CannonPool);
  PreparePool(BombPool);
  // Follows the base initialisation, which is what gives a boss its health component.
  if (healthComponent) healthComponent->OnHealthChanged.Subscribe(this, &DualPhaseBoss::OnHealthChanged);
  extraColliderPhase2->SetEnabled(false);
}

void DualPhaseBoss::OnHealthChanged(float current, float max) {
  // The switch happens once and is not undone by a rise in health. With a maximum of 1000 and the
  // default 0.8, a health of 800 is still the first phase, and 799 begins the second.
  if (_isPhaseTwo || current >= healthToSwitchPhaseTwo * max) return;
  _isPhaseTwo = true;
  // Raises the point that weapons aim at, and where damage numbers appear, by one unit to suit the
  // taller form.
  centerOffset.y += 1;
  animationController->TransitionToWalker();
  extraColliderPhase2->SetEnabled(true);
  GameLogger::Log(
      "DualPhaseBoss: Перевод во вторую фазу. Доступна дополнительная атака (BombAttack) и включен дополнительный "
      "коллайдер.");
}

std::optional<float> DualPhaseBoss::AttackDistance() const {
  // No distance means no attack is chosen yet; the pacing code answers that with `ChooseAttack`,
  // and begins to move on the next update.
  if (_currentState == DualPhaseBossState::Idle) return std::nullopt;
  return _currentState == DualPhaseBossState::BombAttack ? bombAttackDistance : cannonAttackDistance;
}

void DualPhaseBoss::ChooseAttack() {
  // In the first phase the chance is not even drawn, so the cannon is certain. In the second, each
  // attack comes up half the time.
  const bool bombs = _isPhaseTwo && Random::Game().Chance(0.5F);
  _currentState = bombs ? DualPhaseBossState::BombAttack : DualPhaseBossState::CannonAttack;
  animationController->SetMoving(true);
}

void DualPhaseBoss::TriggerAttack() {
  if (_currentState == DualPhaseBossState::BombAttack) {
    animationController->TriggerBombAttack();
    GameLogger::Log("DualPhaseBoss: Запуск атаки бомбами (BombAttack).");
  } else {
    animationController->TriggerCannonAttack();
    GameLogger::Log("DualPhaseBoss: Запуск атаки пушкой (CannonAttack).");
  }
}

void DualPhaseBoss::Attack() {
  // The state still holds the attack whose clip is playing. An attack event that came after the
  // completion event would find `Idle` and fire nothing.
  if (_currentState == DualPhaseBossState::BombAttack) DropBomb();
  if (_currentState == DualPhaseBossState::CannonAttack)
    LobShell(CannonPool, cannonBulletSpawnPoint, bulletFlightDuration);
}

void DualPhaseBoss::DropBomb() {
  auto* bomb = LoadProjectile<FallingBullet>(BombPool, bombBulletSpawnPoint);
  // The bomb gets no direction, since it is dropped, not aimed. Its damage is the boss's own
  // field, not the scaled `Data().Damage`.
  if (bomb != nullptr) bomb->Initialize(Vec2{0}, Data().BulletSpeed, bombDamage, BulletOwner::Enemy, false);
}

void DualPhaseBoss::OnAttackComplete() {
  GameLogger::Log("DualPhaseBoss: Атака завершена, готов к следующей.");
  // The moving animation is left on, because the next attack is chosen at the next update; only
  // `Rest` turns it off.
  _currentState = DualPhaseBossState::Idle;
}

void DualPhaseBoss::Rest() {
  _currentState = DualPhaseBossState::Idle;
  animationController->SetMoving(false);
}

void DualPhaseBoss::Die() {
  // Ends the attack cycle and the moving animation here, as no update reaches a dead boss to do
  // it.
  Rest();
  PacingBoss::Die();
  GameLogger::Log("DualPhaseBoss: Босс уничтожен.");
}

}  // namespace cinder
