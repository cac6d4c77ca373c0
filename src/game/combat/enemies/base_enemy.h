#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "game/combat/enemies/activatable.h"
#include "game/combat/enemies/enemy_data.h"
#include "game/combat/targeting/targetable.h"

namespace cinder {

class Bullet;
class EnemyAnimationEventHandler;
class HealthComponent;
class HitEffect;

/// What all enemies share. One is hidden and unhurtable until it comes into view, acts while it lives, hurts the train
/// by touching it, and dies once, for its experience. `EnemyManager` initialises and updates it.
class BaseEnemy : public Component, public IActivatable, public ITargetable {
 public:
  void Describe(Fields& fields) override;
  void OnContact(Collider& other) override;

  /// Scales its numbers, fills its health and hides it. A kind that adds to this calls it first.
  virtual void InitializeEnemy();
  void Activate() override;
  void EnemyUpdate(Seconds deltaTime);
  void TakeDamage(float damage, DamageType damageType, bool isCritical) override;
  /// Takes all the health it has left, as from a ram.
  void Crush();
  /// Leaves whatever carried it, and stays in the level.
  virtual void Dismount();

  Vec2 CenterPosition() const override { return Position() + centerOffset; }
  bool IsActivated() const override { return _isActivated; }
  bool IsDead() const override { return _isDead; }
  HealthComponent* Health() const { return healthComponent; }
  /// Scaled, once it is initialised.
  const EnemyData& Data() const { return enemyData; }

  // The train, as an enemy sees it.

  bool HasTarget() const { return _enemyTarget.IsAlive(); }
  Vec2 AimPoint() const { return _enemyTarget->Position(); }
  /// Along x alone.
  float DistanceToTarget() const { return std::abs(AimPoint().x - Position().x); }
  /// Along x: 1 or -1.
  float DirectionToTarget() const { return AimPoint().x > Position().x ? 1 : -1; }
  static bool IsTrainDead();
  /// Units a second, whether it is moving or not.
  static float TrainSpeed();

 protected:
  virtual void InitializeHealth();
  virtual void OnActivated() {}
  /// Only while it is activated and alive, and there is a train.
  virtual void OnEnemyUpdate(Seconds /*deltaTime*/) {}
  virtual void Die();
  /// The delay runs on while the game is paused.
  void SelfDestroy(Seconds delay);
  /// Calls `Attack` at every attack event of the clips that `events` hears.
  void AttackOn(EnemyAnimationEventHandler& events);
  virtual void Attack() {}
  /// Blackens it, whatever killed it.
  void Char();
  DamageType LastDamageType() const { return _lastDamageType; }
  /// What shows it; null if it has none of its own.
  Object* RootModel() const { return rootModel.get(); }

  // Shooting. Each of these takes a projectile from a named pool; without one, a muzzle or a target there is no shot.

  static void PreparePool(std::string_view poolName);
  /// Placed at the muzzle, but not yet on its way. Null also if the pool holds another kind.
  template <class Kind>
  Kind* LoadProjectile(std::string_view poolName, const Object* muzzle) const {
    return dynamic_cast<Kind*>(TakeProjectile(poolName, muzzle));
  }
  /// Sends a loaded projectile straight at the train.
  void Launch(Bullet& bullet) const;
  Bullet* FireBullet(std::string_view poolName, const Object* muzzle) const;
  /// An explosive shell in a straight line.
  bool FireShell(std::string_view poolName, const Object* muzzle) const;
  /// An explosive shell in an arc.
  bool LobShell(std::string_view poolName, const Object* muzzle, Seconds flightDuration) const;

  Ref<HealthComponent> healthComponent;
  Vec2 centerOffset{0};  // from its feet to where weapons aim

 private:
  void OnDeathHandler();
  Bullet* TakeProjectile(std::string_view poolName, const Object* muzzle) const;

  EnemyData enemyData;
  Ref<Object> rootModel;     // optional
  Ref<HitEffect> hitEffect;  // optional

  Ref<Object> _enemyTarget;
  DamageType _lastDamageType = DamageType::Normal;
  bool _isActivated = false;
  bool _isDead = false;
};

}  // namespace cinder
