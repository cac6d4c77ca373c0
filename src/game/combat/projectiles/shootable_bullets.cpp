/*
 * Prepares the flights of bombs, grenades and rockets, and ties each to the target that lets it be
 * shot down. A launch revives that target, its death deactivates the bullet and so sets it off,
 * and disabling the bullet marks the target dead. The landing point, arc or goal worked out here
 * is what the movement strategies read at each step.
 */
#include "game/combat/projectiles/shootable_bullets.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "game/combat/projectiles/enemy_bullet_target.h"
#include "game/combat/projectiles/strategies/movement_strategies.h"

namespace cinder {

void ShootableBullet::Describe(Fields& fields) {
  ExplodingBullet::Describe(fields);
  fields("enemyBulletTarget", enemyBulletTarget);
}

void ShootableBullet::OnCreate() {
  // Subscribed at creation and not in `Initialize`, which runs for each flight and would subscribe
  // again.
  if (enemyBulletTarget) enemyBulletTarget->OnDeath.Subscribe(this, [this] { Deactivate(); });
}

void ShootableBullet::OnDisable() {
  // `Dead` raises no signal, so being disabled does not lead back into `Deactivate`.
  if (enemyBulletTarget) enemyBulletTarget->Dead();
}

void ShootableBullet::Initialize(Vec2 newDirection, float newSpeed, int newDamage, BulletOwner owner, bool isCritical) {
  if (enemyBulletTarget) enemyBulletTarget->Initialize();
  ExplodingBullet::Initialize(newDirection, newSpeed, newDamage, owner, isCritical);
}

void FallingBullet::Describe(Fields& fields) {
  ShootableBullet::Describe(fields);
  fields("raycastDistance", raycastDistance);
  fields("groundOffset", groundOffset);
  fields("groundLayerMask", groundLayerMask);
}

void FallingBullet::Initialize(Vec2 /*newDirection*/, float newSpeed, int newDamage, BulletOwner owner,
                               bool isCritical) {
  const Vec2 down{0, -1};
  ShootableBullet::Initialize(down, newSpeed, newDamage, owner, isCritical);
  GetObject().SetRotation(0);
  // The ray starts at the bomb, which must be in place by now. If it finds no ground, its far end
  // stands in. Ground at y = 2 with an offset of 0.5 gives a contact point at 2.5.
  const auto ground = Physics::RayCast(Position(), down, raycastDistance, groundLayerMask);
  _groundContactPoint = (ground ? ground->point : Position() + down * raycastDistance) - down * groundOffset;
}

void GrenadeBullet::InitializeGrenade(Vec2 targetPoint, Seconds flightDuration, float newDamage, BulletOwner owner,
                                      float newSpeed) {
  _targetPoint = targetPoint;
  _flightDuration = flightDuration;
  // The height is drawn once a throw and kept in the grenade, so that the arc holds its shape
  // while `Move` evaluates it.
  if (const auto* arc = dynamic_cast<GrenadeMovementStrategy*>(movementStrategy))
    _chosenMaxHeight = arc->DrawMaxHeight();
  InitializeGrenade(Vec2{0}, newDamage, owner, newSpeed);
}

void GrenadeBullet::InitializeGrenade(Vec2 newDirection, float newDamage, BulletOwner owner, float newSpeed) {
  // The arc starts from the current position, so the caller must place the grenade before this
  // call.
  _startPosition = Position();
  _elapsedTime = 0;
  Initialize(newDirection, newSpeed, static_cast<int>(newDamage), owner, false);
}

void RocketBullet::Describe(Fields& fields) {
  ShootableBullet::Describe(fields);
  fields("fireParticle", fireParticle);
  fields("picture", picture);
  fields("barDepth", barDepth);
  fields("fadeDistance", fadeDistance);
}

void RocketBullet::OnCreate() {
  ShootableBullet::OnCreate();
  // Fading multiplies these stored colours. Were it to use the current ones, the picture would
  // grow dimmer with each frame.
  if (picture) _pictureColor = picture->GetColor();
  if (fireParticle) _fireColor = fireParticle->GetColor();
}

void RocketBullet::OnAfterFrame(Seconds /*deltaTime*/) {
  const Camera* camera = Camera::Main();
  if (barDepth <= 0 || camera == nullptr) return;
  // With the camera at y = 0, a size of 5 and a `barDepth` of 1, the bar ends at 4. If
  // `fadeDistance` is 1, a rocket at 3.5 keeps half its alpha and one at 4 or higher none.
  const float barBottom = camera->Position().y + camera->OrthographicSize() - barDepth;
  const float shown = Clamp01((barBottom - Position().y) / fadeDistance);
  const auto faded = [shown](Color color) {
    color.a *= shown;
    return color;
  };
  if (picture) picture->SetColor(faded(_pictureColor));
  if (fireParticle) fireParticle->SetColor(faded(_fireColor));
}

void RocketBullet::InitializeRocketBullet(Vec2 explosionTarget, float upSpeed, float downSpeed, float radius) {
  if (auto* vertical = dynamic_cast<RocketVerticalMovementStrategy*>(movementStrategy))
    vertical->InitializeRocket(*this, explosionTarget, upSpeed, downSpeed);
  Launch(explosionTarget, radius);
}

void RocketBullet::InitializeEnemyRocketBullet(Vec2 targetPoint, float radius, float newSpeed) {
  constexpr float NoiseLanes = 10;
  SetSpeed(newSpeed);
  Launch(targetPoint, radius);
  // Set after `Launch`, which replaces the movement data and would wipe the lane.
  rocketMovementData.noiseLane = Random::Game().Range(0.F, NoiseLanes);
}

void RocketBullet::Launch(Vec2 target, float radius) {
  // The fresh value also resets the state, clock and noise lane left by an earlier flight.
  rocketMovementData = {.explosionTarget = target};
  explosionRadius = radius;
  if (fireParticle) fireParticle->Play();
}

void RocketBullet::StopFire() {
  if (fireParticle) fireParticle->Stop();
}

}  // namespace cinder
