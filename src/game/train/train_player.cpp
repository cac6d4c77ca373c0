/*
 * Ties the train's health, movement, animation and effects together around two flags, dead and
 * immortal. Each frame it advances the movement and then the wheels; damage and healing pass
 * through the health component, whose OnDeath leads to HandleDeath. Resurrection and reset share
 * Repair and differ in what follows it. Initialize has to run before a path is set or movement
 * starts, since TrainMovement reaches back through Instance.
 */
#include "game/train/train_player.h"

#include "engine/content/fields.h"
#include "engine/render/drawables/particle_system.h"
#include "game/core/global_events.h"
#include "game/train/damage_modifier_controller.h"
#include "game/train/night_mode.h"
#include "game/train/player_experience_controller.h"
#include "game/train/player_stats_controller.h"
#include "game/train/train_animation_controller.h"
#include "game/vitals/feedback/damage_text_pool_manager.h"
#include "game/vitals/feedback/hit_effect.h"
#include "game/vitals/health_component.h"

namespace cinder {

void TrainPlayer::Describe(Fields& fields) {
  fields.Required("healthComponent", healthComponent);
  fields.Required("movementController", movementController);
  fields.Required("animationController", animationController);
  fields.Required("playerStatsController", playerStatsController);
  fields.Required("experienceController", experienceController);
  fields.Required("damageModifierController", damageModifierController);
  fields("nightModeHandler", nightModeHandler);
  fields.Required("hitEffect", hitEffect);
  fields("deathExplosionParticle", deathExplosionParticle);
  fields("deathSmokeParticle", deathSmokeParticle);
}

void TrainPlayer::OnEnable() {
  GlobalEvents::OnReturnToGarage.Subscribe(WhileEnabled(), [this] { HandleReturnToGarage(); });
  GlobalEvents::OnGarageExit.Subscribe(WhileEnabled(), [this] { SetImmortal(false); });
  GlobalEvents::OnRaidEnded.Subscribe(WhileEnabled(), [this] { ResetPlayerState(); });
}

void TrainPlayer::OnUpdate(Seconds deltaTime) {
  // Movement goes first, so the wheels are updated after any stop that this frame brought.
  movementController->UpdateMovement(deltaTime);
  animationController->UpdateWheelsRotation(deltaTime);
}

void TrainPlayer::OnAfterFrame(Seconds /*deltaTime*/) {
  // Runs after the frame's movement, so the handler is given a rotation target that has already
  // turned. The handler is optional.
  if (nightModeHandler) nightModeHandler->UpdateHeadlightIfNeeded(&movementController->RotationTarget());
}

void TrainPlayer::Initialize() {
  Instance = this;
  playerStatsController->Initialize(*healthComponent);
  experienceController->Initialize();
  damageModifierController->Initialize();
  healthComponent->OnDeath.Subscribe(this, &TrainPlayer::HandleDeath);
}

void TrainPlayer::TakeDamage(int damage) {
  if (_isDead) {
    GameLogger::Log("TrainPlayer: Игрок уже мёртв, урон не обрабатывается.");
    return;
  }
  if (_isImmortal) {
    GameLogger::Log("TrainPlayer: Игрок бессмертен, урон не нанесен.");
    return;
  }
  // Nothing below asks again whether the train is dead, so the hit that kills it also shows its
  // number and raises OnDamaged.
  hitEffect->PlayHitEffect();
  healthComponent->TakeDamage(static_cast<float>(damage));
  ShowNumber(damage, DamageTextType::Damage);
  OnDamaged.Raise(damage);
}

bool TrainPlayer::RestoreHealth(int amount) {
  // A refused repair shows no number and raises no signal.
  if (!healthComponent->RestoreHealth(static_cast<float>(amount))) return false;
  ShowNumber(amount, DamageTextType::Healing);
  OnHealed.Raise(amount);
  return true;
}

void TrainPlayer::SetImmortal(bool value) {
  _isImmortal = value;
  GameLogger::Log(value ? "TrainPlayer: Бессмертность включена." : "TrainPlayer: Бессмертность отключена.");
}

void TrainPlayer::ResurrectPlayer() {
  // Has to come first: StartMoving returns at once while the train counts as dead. The waypoint
  // index is untouched, so the train heads for the same waypoint as before.
  Repair();
  GameLogger::Log("TrainPlayer: Игрок воскрес.");
  movementController->StartMoving();
  animationController->PlayMovement();
  GlobalEvents::RaisePlayerResurrect();
}

void TrainPlayer::ResetPlayerState() {
  // Reviving comes before the movement reset because StopMoving plays the idle clip only for a
  // living train; the other way round, the death clip would stay.
  Repair();
  movementController->ResetMovementState();
  experienceController->ResetExperience();
}

void TrainPlayer::TeleportPlayer(Vec2 newPosition) {
  GetMovingTargetTransform().SetPosition(newPosition);
  // The reset keeps the new position but sets the waypoint index to 0, so the next start drives
  // from here toward the first waypoint.
  movementController->ResetMovementState();
}

void TrainPlayer::HandleDeath() {
  // A repeated death would otherwise play the effects and raise the global event a second time.
  if (_isDead) {
    GameLogger::Log("TrainPlayer: Событие смерти уже обработано.");
    return;
  }
  // Set before StopMoving, which would otherwise start the idle clip just ahead of the death clip.
  _isDead = true;
  GameLogger::Log("TrainPlayer: Игрок мёртв.");
  movementController->StopMoving();
  movementController->DisableInventoryGroup();
  animationController->PlayDeath();
  if (deathExplosionParticle) deathExplosionParticle->Play();
  if (deathSmokeParticle) deathSmokeParticle->Play();
  GlobalEvents::RaisePlayerDeath();
}

void TrainPlayer::HandleReturnToGarage() {
  healthComponent->ResetShield();
  GameLogger::Log("ReturnToGarage: Щиты сброшены до 0.");
}

// Undoes what HandleDeath did to the flag, the inventory and the smoke, and fills up the health.
// Movement and animation are left to the callers, which need different ones.
void TrainPlayer::Repair() {
  _isDead = false;
  movementController->EnableInventoryGroup();
  healthComponent->RestoreFullHealth();
  if (deathSmokeParticle) {
    deathSmokeParticle->Stop();
    deathSmokeParticle->Clear();
  }
}

void TrainPlayer::ShowNumber(int amount, DamageTextType type) const {
  DamageTextPoolManager::Show(static_cast<float>(amount), GetMovingTargetTransform().Position(), type);
}

}  // namespace cinder
