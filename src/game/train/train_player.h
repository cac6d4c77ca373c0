#pragma once

#include "engine/base/signal.h"
#include "engine/scene/single_instance.h"
#include "game/train/train_movement.h"

namespace cinder {

class DamageModifierController;
class HealthComponent;
class HitEffect;
class NightModeHandler;
class ParticleSystem;
class PlayerExperienceController;
class PlayerStatsController;
class TrainAnimationController;
enum class DamageTextType : int;

/// The player's train: the one place where it is hurt and healed, dies, is revived and is made ready for a raid.
class TrainPlayer : public Component, public SingleInstance<TrainPlayer> {
 public:
  /// The whole amount, whatever part of it the shield took or the health had room for.
  Signal<int> OnDamaged;
  Signal<int> OnHealed;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnUpdate(Seconds deltaTime) override;
  void OnAfterFrame(Seconds deltaTime) override;
  void Initialize();

  /// Ignored while dead or immortal.
  void TakeDamage(int damage);
  /// False at full health.
  bool RestoreHealth(int amount);
  void SetImmortal(bool value);
  bool IsImmortal() const { return _isImmortal; }
  bool IsDead() const { return _isDead; }
  /// At full health, and driving on from where it stopped.
  void ResurrectPlayer();
  /// Alive, at full health, stopped and without experience.
  void ResetPlayerState();

  void SetMovementPath(TrainPath* path) { movementController->Initialize(path); }
  void StartMovement() { movementController->StartMoving(); }
  /// Also stops it.
  void TeleportPlayer(Vec2 newPosition);
  Signal<>& OnReachedDestination() const { return movementController->OnReachedDestination; }
  Object& GetMovingTargetTransform() const { return movementController->MovingTarget(); }
  Object& GetEnemyTargetTransform() const { return movementController->EnemyTarget(); }

  HealthComponent& Health() const { return *healthComponent; }
  TrainMovement& MovementController() const { return *movementController; }
  TrainAnimationController& AnimationController() const { return *animationController; }
  PlayerStatsController& StatsController() const { return *playerStatsController; }
  PlayerExperienceController& ExperienceController() const { return *experienceController; }
  DamageModifierController& GetDamageModifierController() const { return *damageModifierController; }

 private:
  void HandleDeath();
  void HandleReturnToGarage();
  void Repair();
  void ShowNumber(int amount, DamageTextType type) const;

  Ref<HealthComponent> healthComponent;
  Ref<TrainMovement> movementController;
  Ref<TrainAnimationController> animationController;
  Ref<PlayerStatsController> playerStatsController;
  Ref<PlayerExperienceController> experienceController;
  Ref<DamageModifierController> damageModifierController;
  Ref<NightModeHandler> nightModeHandler;
  Ref<HitEffect> hitEffect;
  Ref<ParticleSystem> deathExplosionParticle;
  Ref<ParticleSystem> deathSmokeParticle;

  bool _isDead = false;
  bool _isImmortal = false;
};

}  // namespace cinder
