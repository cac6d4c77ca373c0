/*
 * Runs an enemy's life from set-up to death. Initialising scales its data, fills its health and
 * hides it; activation shows it and lets updates and damage through. Damage goes to the health
 * component, whose death event returns to `OnDeathHandler`; that calls the overridable `Die`, then
 * awards experience and changes the layer. The shooting helpers all draw on `TakeProjectile`,
 * which puts a pooled bullet at the muzzle, and differ in how they send it off.
 */
#include "game/combat/enemies/base_enemy.h"

#include "engine/physics/collider.h"
#include "engine/time/timer.h"
#include "game/combat/enemies/enemy_animation_event_handler.h"
#include "game/combat/projectiles/bullet_pool_manager.h"
#include "game/combat/projectiles/shootable_bullets.h"
#include "game/core/game_logger.h"
#include "game/core/layers.h"
#include "game/items/raid_context.h"
#include "game/train/player_experience_controller.h"
#include "game/train/train_player.h"
#include "game/vitals/feedback/damage_text_pool_manager.h"
#include "game/vitals/feedback/hit_effect.h"
#include "game/vitals/health_component.h"

namespace cinder {

void BaseEnemy::Describe(Fields& fields) {
  fields("healthComponent", healthComponent);
  fields("enemyData", enemyData);
  fields("rootModel", rootModel);
  fields("hitEffect", hitEffect);
  fields("centerOffset", centerOffset);
}

void BaseEnemy::InitializeEnemy() {
  const RaidContext& raid = RaidContext::Get();
  // The scaled numbers replace the originals, so a second call would scale them again. This comes
  // before `InitializeHealth`, which reads the scaled health.
  enemyData = enemyData.ScaledFor(raid.chapterNumber, raid.LevelNumber());
  InitializeHealth();
  _isDead = false;
  _isActivated = false;
  if (TrainPlayer::Instance) _enemyTarget = TrainPlayer::Instance->GetEnemyTargetTransform();
  if (rootModel) rootModel->SetActive(false);
}

void BaseEnemy::InitializeHealth() {
  if (!healthComponent) {
    GameLogger::LogError("{}: HealthComponent не назначен!", GetObject().Name());
    return;
  }
  healthComponent->InitializeHealth(static_cast<float>(enemyData.Health), 0);
  healthComponent->OnDeath.Subscribe(this, &BaseEnemy::OnDeathHandler);
}

void BaseEnemy::Activate() {
  if (std::exchange(_isActivated, true)) return;
  if (rootModel) rootModel->SetActive(true);
  OnActivated();
}

void BaseEnemy::EnemyUpdate(Seconds deltaTime) {
  if (_isActivated && !_isDead && HasTarget()) OnEnemyUpdate(deltaTime);
}

void BaseEnemy::OnContact(Collider& other) {
  // Once it is dead, its wreck no longer hurts the train.
  if (_isDead || other.GetObject().GetLayer() != CollisionLayers::PlayerHealth) return;
  TrainPlayer::Instance->TakeDamage(enemyData.Damage);
  Crush();
}

void BaseEnemy::TakeDamage(float damage, DamageType damageType, bool isCritical) {
  if (!_isActivated || _isDead || !healthComponent) return;
  // Recorded before the health drops, because a death caused by this very hit makes `Die` ask for
  // the type.
  _lastDamageType = damageType;
  if (hitEffect) hitEffect->PlayHitEffect();
  healthComponent->TakeDamage(damage);
  // Ramming shows no damage number.
  if (damageType == DamageType::Train) return;
  DamageTextPoolManager::Show(damage, CenterPosition(), isCritical ? DamageTextType::Critical : DamageTextType::Damage);
}

void BaseEnemy::Crush() {
  // Goes through the virtual `TakeDamage`, so its conditions hold here too: an enemy not yet
  // activated is not crushed. With 60 health left, the hit is 60, before whatever an override
  // adds.
  if (healthComponent) TakeDamage(healthComponent->CurrentHealth(), DamageType::Train, false);
}

void BaseEnemy::Dismount() { GetObject().SetParent(nullptr); }

void BaseEnemy::OnDeathHandler() {
  // The flag is set before `Die` runs, so damage dealt from within it is ignored, and a repeated
  // death event gives no second experience.
  if (std::exchange(_isDead, true)) return;
  Die();
  if (TrainPlayer::Instance) TrainPlayer::Instance->ExperienceController().AddExperience(enemyData.Experience);
  GetObject().SetLayer(CollisionLayers::DeadEnemy);
}

void BaseEnemy::Die() {
  if (_lastDamageType == DamageType::Fire) Char();
}

void BaseEnemy::Char() {
  if (hitEffect) hitEffect->PlayFlameDeathEffect();
}

void BaseEnemy::SelfDestroy(Seconds delay) {
  constexpr Seconds ShortestDelay = 0.1F;
  // A delay of exactly 0.1 or less, zero and negative ones included, starts no timer.
  if (delay > ShortestDelay) {
    After(
        this, delay, [this] { GetObject().Destroy(); }, Clock::Unscaled);
  } else {
    GetObject().Destroy();
  }
}

bool BaseEnemy::IsTrainDead() { return TrainPlayer::Instance->IsDead(); }

float BaseEnemy::TrainSpeed() { return TrainPlayer::Instance->MovementController().MoveSpeed(); }

void BaseEnemy::AttackOn(EnemyAnimationEventHandler& events) {
  // A clip may still be fading out after the death.
  events.OnAttackEvent.Subscribe(this, [this] {
    if (!_isDead) Attack();
  });
}

void BaseEnemy::PreparePool(std::string_view poolName) {
  if (BulletPoolManager::Instance) BulletPoolManager::Instance->InitializePoolIfNeeded(poolName);
}

Bullet* BaseEnemy::TakeProjectile(std::string_view poolName, const Object* muzzle) const {
  // Checked before the pool is asked, so that a shot which cannot be aimed or placed takes no
  // bullet out of it.
  if (!HasTarget() || muzzle == nullptr || !BulletPoolManager::Instance) return nullptr;
  Bullet* bullet = BulletPoolManager::Instance->GetBullet(poolName);
  if (bullet != nullptr) bullet->GetObject().SetPosition(muzzle->Position());
  return bullet;
}

void BaseEnemy::Launch(Bullet& bullet) const {
  // The direction runs from where the bullet is now, so it must already stand at the muzzle, as
  // `TakeProjectile` leaves it.
  bullet.Initialize(AimPoint() - bullet.Position(), enemyData.BulletSpeed, enemyData.Damage, BulletOwner::Enemy, false);
}

Bullet* BaseEnemy::FireBullet(std::string_view poolName, const Object* muzzle) const {
  Bullet* bullet = TakeProjectile(poolName, muzzle);
  if (bullet != nullptr) Launch(*bullet);
  return bullet;
}

bool BaseEnemy::FireShell(std::string_view poolName, const Object* muzzle) const {
  auto* shell = LoadProjectile<GrenadeBullet>(poolName, muzzle);
  if (shell == nullptr) return false;
  // This overload is given a unit direction, so the distance to the train does not affect it.
  shell->InitializeGrenade(Normalized(AimPoint() - shell->Position()), static_cast<float>(enemyData.Damage),
                           BulletOwner::Enemy, enemyData.BulletSpeed);
  return true;
}

bool BaseEnemy::LobShell(std::string_view poolName, const Object* muzzle, Seconds flightDuration) const {
  auto* shell = LoadProjectile<GrenadeBullet>(poolName, muzzle);
  if (shell == nullptr) return false;
  // This overload is given the point to hit and the time to get there, instead of a direction.
  shell->InitializeGrenade(AimPoint(), flightDuration, static_cast<float>(enemyData.Damage), BulletOwner::Enemy,
                           enemyData.BulletSpeed);
  return true;
}

}  // namespace cinder
