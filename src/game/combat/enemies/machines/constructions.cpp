/*
 * Handles obstacles that stand until destroyed, and a variant that moves up and down with riders
 * aboard. Waking an obstacle switches its physics on, and dying plays an effect and a sound before
 * the object is destroyed. The moving variant lets its riders go first and then leaves the rest to
 * the plain one.
 */
#include "game/combat/enemies/machines/constructions.h"

#include "engine/physics/body.h"
#include "engine/time/tween.h"
#include "game/combat/enemies/enemy_sounds.h"
#include "game/vitals/feedback/effect_pool_manager.h"

namespace cinder {

void ConstructionEnemy::Describe(Fields& fields) {
  BaseEnemy::Describe(fields);
  fields("enemyRigidbody", enemyRigidbody);
  fields("explosion", explosion);
  fields("isDynamic", isDynamic);
}

void ConstructionEnemy::OnActivated() {
  if (!enemyRigidbody) return;
  enemyRigidbody->SetSimulated(true);
  // A body that is not dynamic is simulated as kinematic, so gravity does not pull it down.
  enemyRigidbody->SetKinematic(!isDynamic);
}

void ConstructionEnemy::Die() {
  EffectPoolManager::Play(explosion ? "Explosion" : "SmokeExplosion0", CenterPosition(), "ConstructionEnemy");
  explosion ? EnemySound::Explosion() : EnemySound::Wreck();
  GetObject().Destroy();
}

void AnimatedConstructionEnemy::Describe(Fields& fields) {
  ConstructionEnemy::Describe(fields);
  fields("moveRange", moveRange);
  fields("moveDuration", moveDuration);
  fields.Required("enemyContainer", enemyContainer);
}

void AnimatedConstructionEnemy::InitializeEnemy() {
  ConstructionEnemy::InitializeEnemy();
  // A range of zero leaves it where it was put, with no tween running.
  if (moveRange == 0) return;
  const Vec2 start = GetObject().LocalPosition();
  // Starts at the lower end, so the tween covers the full swing. Put at y 3 with a range of 2, it
  // travels from 1 to 5 and back, taking moveDuration each way.
  GetObject().SetLocalPosition({start.x, start.y - moveRange});
  TweenLocalY(GetObject(), start.y + moveRange, moveDuration)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::Forever, LoopMode::Yoyo);
}

void AnimatedConstructionEnemy::Die() {
  // Must come before ConstructionEnemy::Die, which destroys this object.
  for (BaseEnemy* rider : enemyContainer->GetAllInChildren<BaseEnemy>()) rider->Dismount();
  EffectPoolManager::Play("SmokeExplosion0", CenterPosition(), "ConstructionEnemy");
  ConstructionEnemy::Die();
}

}  // namespace cinder
