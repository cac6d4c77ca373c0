#pragma once

#include "engine/base/named_enum.h"
#include "engine/base/random.h"
#include "game/combat/enemies/base_enemy.h"

namespace cinder {

class Body;
class EnemyAnimationController;
class EnemyEyes;

NAMED_ENUM(SoldierState, Idle, Approaching, Fleeing, Attacking, Guarding);

/// The rifleman, and the base of all infantry. He walks up to the train and shoots, runs when it comes too close and
/// turns back once it is far enough; or he guards a post. Dead, he is thrown into the air, lands and is removed.
class SoldierEnemy : public BaseEnemy {
 public:
  void Describe(Fields& fields) override;
  void OnContact(Collider& other) override;

  void InitializeEnemy() override;
  /// With nothing beneath his feet, he falls.
  void Dismount() override;
  SoldierState CurrentState() const { return currentState; }

 protected:
  void OnActivated() override;
  void OnEnemyUpdate(Seconds deltaTime) override;
  void Attack() final;
  void Die() override;

  virtual std::string_view GetBulletPoolName() const { return "EnemyBullet0"; }
  /// Whether an attack event of the clip is to fire: one may arrive just after he has turned to run.
  virtual bool IsAttacking() const { return currentState == SoldierState::Attacking; }
  virtual void Shoot();
  virtual void UpdateNormalMode(float distanceToPlayer, bool playerIsDead, Seconds deltaTime);
  virtual void UpdateStateAnimations(SoldierState newState);
  virtual void ApplyDeathImpulse();
  /// Turns the figure the way it moves along x.
  void UpdateFacing(float moveDirectionX);

  float speed = 0.8F;  // units a second
  // Along x, to the train's aim point.
  float attackDistance = 5;
  float fleeDistance = 3.25F;
  float resumeDistance = 8;
  Ref<EnemyAnimationController> animationController;
  Ref<EnemyAnimationEventHandler> animEventHandler;
  Ref<Object> bulletSpawnPoint;
  Ref<Body> enemyRigidbody;

  SoldierState currentState = SoldierState::Idle;

 private:
  void DrawRandomTraits();
  void UpdateGuardMode(float distanceToPlayer, bool playerIsDead);
  /// Straight toward the aim point; away from it if `step` is negative.
  void Walk(float step);
  void ArmLanding();
  void Land();

  bool useRandomAttackDistance = false;
  FloatRange randomAttackDistanceRange{5, 7};
  bool useRandomSpeed = false;
  FloatRange randomSpeedRange{0.6F, 1};
  bool isGuardMode = false;
  bool isKinematicMode = false;  // a guard stays where he is put, even in the air
  bool ignoreFlee = false;
  bool customBulletScale = false;
  float bulletScale = 1;
  Ref<Object> flipTransform;  // faces left at a positive scale
  Ref<EnemyEyes> enemyEyes;
  Seconds destroyDelayAfterLanding = 1;
  // Where the body goes in the drawing order once dead: behind the train, so that one thrown back falls behind it
  // rather than onto it, and still in front of the ground.
  int fallenSortingOrder = -5;

  bool _canLand = false;
};

}  // namespace cinder
