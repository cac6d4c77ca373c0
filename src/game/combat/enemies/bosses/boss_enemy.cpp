/*
 * Adds to the common enemy a health popup, a damage bonus, music and a victory. The popup is
 * opened during initialisation and lends its health component, which the base class then fills and
 * listens to. Damage is raised by the player's bonus before the base class handles it, and death
 * starts the wreck's effects and announces the victory.
 */
#include "game/combat/enemies/bosses/boss_enemy.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/render/drawables/particle_system.h"
#include "game/core/global_events.h"
#include "game/core/popups/ui_factory.h"
#include "game/core/sound/sounds.h"
#include "game/train/damage_modifier_controller.h"
#include "game/train/train_player.h"
#include "game/vitals/boss_health_popup.h"
#include "game/vitals/health_component.h"

namespace cinder {

void BossEnemy::Describe(Fields& fields) {
  BaseEnemy::Describe(fields);
  fields("bossName", bossName);
  fields("wreckAnimator", wreckAnimator);
  fields.Required("deathExplosion", deathExplosion);
}

void BossEnemy::InitializeHealth() {
  UIFactory::Instance->CreatePopup(PopupsName::BossHealth, CanvasParentName::INTERACT, [this](IPopup& popup) {
    _bossHealthPopup = dynamic_cast<BossHealthPopup*>(&popup);
    if (!_bossHealthPopup) return GameLogger::LogError("BossEnemy: Popup не содержит компонента BossHealthPopup!");
    _bossHealthPopup->Initialize(bossName);
    healthComponent = _bossHealthPopup->Health();
    // Has to wait until the popup's health component is assigned, since the base version fills and
    // subscribes to that one.
    BaseEnemy::InitializeHealth();
  });
}

void BossEnemy::OnDestroy() {
  // Covers a boss that is removed alive as well as one that has burnt out.
  if (_bossHealthPopup) _bossHealthPopup->DestroyPopup();
}

void BossEnemy::OnActivated() {
  GameLogger::Log("BossEnemy: Активация босса.");
  if (healthComponent) healthComponent->ShowHealthBar();
  AudioControllerExtensions::SwitchMusic(MusicTrackType::Boss);
}

void BossEnemy::TakeDamage(float damage, DamageType damageType, bool isCritical) {
  const TrainPlayer* train = TrainPlayer::Instance;
  const float bonus = train != nullptr ? train->GetDamageModifierController().BossDamageBonus() : 0;
  // The bonus is a fraction: 50 damage with a bonus of 0.2 becomes 60. Without a train it stays
  // 50.
  const float finalDamage = damage * (1 + bonus);
  // Bosses are hit many times a second; the line is not worth composing for nobody.
  if (GameLogger::IsEnabled) {
    GameLogger::Log("BossEnemy: RawDamage={}, Bonus={:.0f}%, FinalDamage={}", damage, bonus * 100, finalDamage);
  }
  BaseEnemy::TakeDamage(finalDamage, damageType, isCritical);
}

void BossEnemy::Die() {
  constexpr Seconds BurnTime = 5;
  deathExplosion->Play();
  if (wreckAnimator) wreckAnimator->SetBool("IsDead", true);
  // The base `Die` is not called, as it would blacken only what fire has killed; a boss is charred
  // by any death.
  Char();
  SelfDestroy(BurnTime);
  GlobalEvents::RaiseLevelVictory();
  GameLogger::Log("BossEnemy: Босс уничтожен.");
}

}  // namespace cinder
