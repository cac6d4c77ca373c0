/*
 * Lobs an exploding shell along the launch velocity that BallisticTurretItem has worked out, and
 * with the sequential-shot card sends a second one after a delay. Fire does what happens once per
 * shot, such as the sound and the recoil, while SpawnCannonShell does what happens for each shell.
 */
#include "game/combat/weapons/cannon_item.h"

#include "engine/render/drawables/particle_system.h"
#include "game/combat/projectiles/exploding_bullets.h"
#include "game/combat/weapons/parts/gun_turret_shell_ejector.h"
#include "game/core/game_logger.h"

namespace cinder {

void CannonItem::Describe(Fields& fields) {
  BallisticTurretItem::Describe(fields);
  fields.Required("cannonBarrel", muzzle);
  fields("baseExplosionRadius", baseExplosionRadius);
  fields("sequentialDelay", sequentialDelay);
  recoil.Describe(fields);
  fields.Required("shellEjector", shellEjector);
  fields("muzzleParticle", muzzleParticle);
}

void CannonItem::OnCreate() {
  BallisticTurretItem::OnCreate();
  AddStat(StatType::CritChance, 0);
  AddStat(StatType::BlastRadius, baseExplosionRadius);
  // Must run before any Kick or Reset, which work from the remembered place.
  recoil.RememberRest();
}

void CannonItem::ResetState() {
  BallisticTurretItem::ResetState();
  // A second shell still waiting must not leave a turret that has been reset.
  _secondShot.Cancel();
  recoil.Reset();
}

void CannonItem::Fire(Vec2 launchVelocity) {
  shellEjector->EjectShell();
  recoil.Kick(Cooldown());
  PlayShotSound(SoundEffectType::CannonShot);
  SpawnCannonShell(launchVelocity);

  if (!Cards().Has(CardEffectType::Cannon_SequentialShot)) return;
  _secondShot.Cancel();
  // The second shell reuses the captured velocity, so it is not aimed again, but it starts from
  // where the muzzle is by then.
  _secondShot = After(this, sequentialDelay, [this, launchVelocity] { SpawnCannonShell(launchVelocity); });
}

void CannonItem::SpawnCannonShell(Vec2 launchVelocity) {
  auto* shell = TakeBullet<CannonBullet>(muzzle->Position());
  if (shell == nullptr) {
    GameLogger::LogWarning("CannonItem: не удалось получить пулю из пула!");
    return;
  }
  // A critical shell only shows its numbers as critical: the cannon has no `CritDamage`.
  const bool isCritical = Random::Game().Range(0.F, 100.F) < StatValue(StatType::CritChance);
  shell->Initialize(launchVelocity, projectileSpeed, RoundToInt(Attack()), BulletOwner::Player, isCritical);
  shell->explosionRadius = StatValue(StatType::BlastRadius);
  if (muzzleParticle) muzzleParticle->Play();
}

}  // namespace cinder
