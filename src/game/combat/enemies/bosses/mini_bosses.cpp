/*
 * Joins the boss life cycle to a `Standoff`, which each update hands the boss to. Activation sets
 * the standoff approaching, clip events call `Attack`, and death triggers its death animation. The
 * helicopter also steers its own height, drifting between random targets within a band.
 */
#include "game/combat/enemies/bosses/mini_bosses.h"

#include "engine/physics/body.h"
#include "game/combat/enemies/enemy_animation_event_handler.h"
#include "game/combat/projectiles/shootable_bullets.h"
#include "game/core/game_logger.h"

namespace cinder {
namespace {

constexpr std::string_view RocketPool = "EnemyRocketBullet_2";
constexpr std::string_view ShellPool = "EnemyBossBullet_1";

}  // namespace

void HelicopterMiniBoss::Describe(Fields& fields) {
  BossEnemy::Describe(fields);
  standoff.Describe(fields);
  fields("maxHeight", maxHeight);
  fields("minHeight", minHeight);
  fields("explosionRadius", explosionRadius);
  fields.Required("bulletSpawnPoint", bulletSpawnPoint);
  fields.Required("animEventHandler", animEventHandler);
  fields.Required("enemyRigidbody", enemyRigidbody);
}

void HelicopterMiniBoss::InitializeEnemy() {
  BossEnemy::InitializeEnemy();
  PreparePool(RocketPool);
  DrawTargetHeight();
  // Height is set by hand on every update, and gravity would pull against that.
  enemyRigidbody->SetGravityScale(0);
  AttackOn(*animEventHandler);
}

void HelicopterMiniBoss::OnActivated() {
  BossEnemy::OnActivated();
  standoff.SetState(HelicopterState::Approaching);
  // Starts the drift inside the band: with the default limits of 6 and 12, one placed at y 2
  // starts from 6 and is moved there on its first update.
  _currentHeight = std::clamp(Position().y, minHeight, maxHeight);
}

void HelicopterMiniBoss::DrawTargetHeight() { _targetHeight = Random::Game().Range(minHeight, maxHeight); }

void HelicopterMiniBoss::OnEnemyUpdate(Seconds deltaTime) {
  _currentHeight = MoveTowards(_currentHeight, _targetHeight, standoff.Speed() * deltaTime);
  // The exact comparison relies on `MoveTowards` ending on the target itself, not just near it.
  // Reaching it draws the next one, so the climbing and sinking goes on.
  if (_currentHeight == _targetHeight) DrawTargetHeight();
  GetObject().SetPosition({Position().x, _currentHeight});
  standoff.Update(*this, deltaTime);
}

void HelicopterMiniBoss::Attack() {
  auto* rocket = LoadProjectile<RocketBullet>(RocketPool, bulletSpawnPoint);
  if (rocket == nullptr) return GameLogger::LogWarning("Не удалось получить пулю из пула для RocketBullet.");
  // The general launch sets direction, speed and damage; the rocket's own set-up then adds the
  // point aimed at and the blast radius.
  Launch(*rocket);
  rocket->InitializeEnemyRocketBullet(AimPoint(), explosionRadius, Data().BulletSpeed);
}

void HelicopterMiniBoss::Die() {
  BossEnemy::Die();
  // Updates stop at death, so nothing holds the height any more, and gravity brings the wreck
  // down.
  enemyRigidbody->SetGravityScale(1);
  standoff.Animation().TriggerDeath();
}

void TankMiniBoss::Describe(Fields& fields) {
  BossEnemy::Describe(fields);
  standoff.Describe(fields);
  fields("flightDuration", flightDuration);
  fields.Required("bulletSpawnPoint", bulletSpawnPoint);
  fields.Required("animEventHandler", animEventHandler);
}

void TankMiniBoss::InitializeEnemy() {
  BossEnemy::InitializeEnemy();
  PreparePool(ShellPool);
  AttackOn(*animEventHandler);
}

void TankMiniBoss::OnActivated() {
  BossEnemy::OnActivated();
  standoff.SetState(TankState::Approaching);
}

void TankMiniBoss::Attack() { LobShell(ShellPool, bulletSpawnPoint, flightDuration); }

void TankMiniBoss::Die() {
  BossEnemy::Die();
  standoff.Animation().TriggerDeath();
}

}  // namespace cinder
