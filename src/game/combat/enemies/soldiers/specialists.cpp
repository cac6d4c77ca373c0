/*
 * Varies the common soldier by weapon and by death. The shooting path stays that of the base: its
 * attack check calls the `Shoot` chosen here, which launches a projectile from the pool named by
 * `GetBulletPoolName`. Where a loaded round is visible, a successful shot hides it and the reload
 * event shows it again.
 */
#include "game/combat/enemies/soldiers/specialists.h"

#include "engine/animation/animator.h"
#include "game/combat/enemies/enemy_animation_event_handler.h"
#include "game/combat/enemies/enemy_sounds.h"
#include "game/vitals/feedback/effect_pool_manager.h"

namespace cinder {

void GunCrewEnemy::Describe(Fields& fields) {
  SoldierEnemy::Describe(fields);
  fields.Required("gunModel", gunModel);
  fields.Required("gunAnimator", gunAnimator);
}

void GunCrewEnemy::Die() {
  // The smoke needs the gun's position and the gun vanishes at once; the crewman then dies the
  // usual way.
  EffectPoolManager::Play("SmokeExplosion0", gunModel->Position());
  EnemySound::Wreck();
  gunModel->SetActive(false);
  SoldierEnemy::Die();
}

void StationaryMachineGunEnemy::Shoot() {
  SoldierEnemy::Shoot();
  // Plays with each shot, whether or not the base obtained a bullet.
  gunAnimator->SetTrigger("Attack");
}

void CanonEnemy::InitializeEnemy() {
  SoldierEnemy::InitializeEnemy();
  animEventHandler->OnReloadEvent.Subscribe(this, [this] { gunAnimator->SetTrigger("Reload"); });
}

void CanonEnemy::Shoot() {
  // The gun recoils only if a shell was launched. `SoldierEnemy::Shoot` is bypassed, so
  // `customBulletScale` has no effect here.
  if (FireShell(GetBulletPoolName(), bulletSpawnPoint)) gunAnimator->SetTrigger("Attack");
}

void PanzerfaustEnemy::Describe(Fields& fields) {
  SoldierEnemy::Describe(fields);
  fields.Required("rocketModel", rocketModel);
}

void PanzerfaustEnemy::InitializeEnemy() {
  SoldierEnemy::InitializeEnemy();
  animEventHandler->OnReloadEvent.Subscribe(this, [this] { rocketModel->SetActive(true); });
}

void PanzerfaustEnemy::Shoot() {
  // If no shell is launched, the rocket stays visible on his shoulder.
  if (FireShell(GetBulletPoolName(), bulletSpawnPoint)) rocketModel->SetActive(false);
}

void GrenadeEnemy::Describe(Fields& fields) {
  SoldierEnemy::Describe(fields);
  fields.Required("grenadeModel", grenadeModel);
  fields("flightDuration", flightDuration);
}

void GrenadeEnemy::InitializeEnemy() {
  SoldierEnemy::InitializeEnemy();
  animEventHandler->OnReloadEvent.Subscribe(this, [this] { grenadeModel->SetActive(true); });
}

void GrenadeEnemy::Shoot() {
  // Unlike the rocket, the grenade is given a flight time, 2 seconds by default.
  if (LobShell(GetBulletPoolName(), bulletSpawnPoint, flightDuration)) grenadeModel->SetActive(false);
}

void FlamethrowerEnemy::Describe(Fields& fields) {
  SoldierEnemy::Describe(fields);
  fields.Required("shieldModel", shieldModel);
  // The base reads this name while initializing, so it must be loaded before `InitializeEnemy`
  // runs.
  fields("bulletPoolName", bulletPoolName);
}

void FlamethrowerEnemy::Die() {
  shieldModel->SetActive(false);
  SoldierEnemy::Die();
}

// Does not call the base, so there is no impulse, landing or delayed removal. The effect comes
// first because it needs his position.
void KamikazeEnemy::Die() {
  EffectPoolManager::Play("GrenadeExplosion", Position());
  GetObject().Destroy();
}

}  // namespace cinder
