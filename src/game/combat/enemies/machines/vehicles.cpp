/*
 * Combines the shared standoff behaviour with what sets a helicopter and a tank apart. Activation
 * puts either into the approaching state, and each update then lets Standoff move it along x and
 * start attacks. The helicopter's height belongs to Descent, while the tank only turns its body to
 * the slope. On death both play their effects, are charred and are given a delay before they are
 * removed.
 */
#include "game/combat/enemies/machines/vehicles.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/drawables/particle_system.h"
#include "game/combat/enemies/enemy_animation_event_handler.h"
#include "game/combat/enemies/enemy_sounds.h"

namespace cinder {

void HelicopterEnemy::Describe(Fields& fields) {
  BaseEnemy::Describe(fields);
  // Standoff and Descent are plain members, so their fields are read as if they were the
  // helicopter's own.
  standoff.Describe(fields);
  descent.Describe(fields);
  fields.Required("bulletSpawnPoint", bulletSpawnPoint);
  fields.Required("animEventHandler", animEventHandler);
  fields.Required("enemyRigidbody", enemyRigidbody);
  fields.Required("deathExplosion", deathExplosion);
}

void HelicopterEnemy::InitializeEnemy() {
  BaseEnemy::InitializeEnemy();
  // Descent sets the height on each update, and gravity would pull against it. Die turns gravity
  // on again for the fall.
  enemyRigidbody->SetGravityScale(0);
  AttackOn(*animEventHandler);
}

void HelicopterEnemy::OnActivated() {
  standoff.SetState(HelicopterState::Approaching);
  // Begun on waking, not on initialising, so the descent starts from the height the helicopter has
  // at that moment.
  descent.Begin(GetObject());
}

void HelicopterEnemy::OnEnemyUpdate(Seconds deltaTime) {
  // Sinks at the same speed as it approaches: at speed 1, going from 12 to 7 takes five seconds.
  // This goes on while the train is dead, although Standoff then stands still.
  descent.Sink(GetObject(), standoff.Speed() * deltaTime);
  standoff.Update(*this, deltaTime);
}

void HelicopterEnemy::Die() {
  constexpr Seconds FallTime = 2;
  enemyRigidbody->SetGravityScale(1);
  deathExplosion->Play();
  standoff.Animation().TriggerDeath();
  Char();
  SelfDestroy(FallTime);
}

void TankEnemy::Describe(Fields& fields) {
  BaseEnemy::Describe(fields);
  standoff.Describe(fields);
  fields("flightDuration", flightDuration);
  fields("tiltBasedOnSlope", tiltBasedOnSlope);
  fields("tiltSmoothSpeed", tiltSmoothSpeed);
  fields("groundLayer", groundLayer);
  fields("destroyDelayAfterLanding", destroyDelayAfterLanding);
  fields.Required("bulletSpawnPoint", bulletSpawnPoint);
  fields.Required("animEventHandler", animEventHandler);
  fields.Required("deathParticle", deathParticle);
  fields.Required("tankBody", tankBody);
}

void TankEnemy::InitializeEnemy() {
  BaseEnemy::InitializeEnemy();
  AttackOn(*animEventHandler);
}

void TankEnemy::OnEnemyUpdate(Seconds deltaTime) {
  standoff.Update(*this, deltaTime);
  if (tiltBasedOnSlope && !IsTrainDead()) TiltWithGround(deltaTime);
}

void TankEnemy::TiltWithGround(Seconds deltaTime) {
  constexpr float Reach = 2;  // units
  // From its middle, since its tracks may be a hair beneath the ground.
  const auto ground = Physics::RayCast(CenterPosition(), {0, -1}, Reach, groundLayer);
  // A normal pointing straight up is at 90 degrees and gives a slope of 0; one at 120 gives 30.
  // Without ground in reach the body levels out.
  const Degrees slope = ground ? AngleOf(ground->normal) - 90 : 0;
  // Turns a part of the remaining angle: at a smooth speed of 5 and a step of 0.02 seconds, a
  // tenth of it.
  tankBody->SetLocalRotation(LerpAngle(tankBody->LocalRotation(), slope, tiltSmoothSpeed * deltaTime));
}

void TankEnemy::Attack() {
  if (LobShell("EnemyTankBullet_0", bulletSpawnPoint, flightDuration)) EnemySound::Shell();
}

void TankEnemy::Die() {
  standoff.Animation().TriggerDeath();
  deathParticle->Play();
  Char();
  SelfDestroy(destroyDelayAfterLanding);
}

}  // namespace cinder
