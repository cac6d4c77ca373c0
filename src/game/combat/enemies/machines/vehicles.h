#pragma once

#include "game/combat/enemies/base_enemy.h"
#include "game/combat/enemies/descent.h"
#include "game/combat/enemies/machines/standoff.h"

namespace cinder {

class Body;
class ParticleSystem;

/// Hovers ahead of the train and strafes it. Dead, it falls out of the sky.
class HelicopterEnemy : public BaseEnemy {
 public:
  void Describe(Fields& fields) override;
  void InitializeEnemy() override;
  HelicopterState CurrentState() const { return standoff.CurrentState(); }

 protected:
  void OnActivated() override;
  void OnEnemyUpdate(Seconds deltaTime) override;
  void Attack() override { FireBullet("EnemyBullet1", bulletSpawnPoint); }
  void Die() override;

 private:
  Standoff standoff{/*defaultFleeDistance=*/3};
  Descent descent;
  Ref<Object> bulletSpawnPoint;
  Ref<EnemyAnimationEventHandler> animEventHandler;
  Ref<Body> enemyRigidbody;
  Ref<ParticleSystem> deathExplosion;
};

/// Backs away from the train over the hills, lobbing shells. Dead, it stays a while as a wreck.
class TankEnemy : public BaseEnemy {
 public:
  void Describe(Fields& fields) override;
  void InitializeEnemy() override;
  TankState CurrentState() const { return standoff.CurrentState(); }

 protected:
  void OnActivated() override { standoff.SetState(TankState::Approaching); }
  void OnEnemyUpdate(Seconds deltaTime) override;
  void Attack() override;
  void Die() override;

 private:
  void TiltWithGround(Seconds deltaTime);

  Standoff standoff{/*defaultFleeDistance=*/5.5F};
  Seconds flightDuration = 2.5F;
  Ref<Object> bulletSpawnPoint;
  Ref<EnemyAnimationEventHandler> animEventHandler;
  Ref<ParticleSystem> deathParticle;
  bool tiltBasedOnSlope = true;
  Ref<Object> tankBody;
  float tiltSmoothSpeed = 5;  // the part of the remaining angle turned in a second
  LayerMask groundLayer;
  Seconds destroyDelayAfterLanding = 8;
};

}  // namespace cinder
