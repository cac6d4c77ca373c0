#pragma once

// The soldiers who differ from the rifleman in their weapon or their death.

#include <string>

#include "game/combat/enemies/soldiers/soldier_enemy.h"

namespace cinder {

class Animator;

/// A soldier behind a gun with an animator of its own. The gun goes up in smoke when he dies.
class GunCrewEnemy : public SoldierEnemy {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Die() override;

  Ref<Animator> gunAnimator;

 private:
  Ref<Object> gunModel;
};

/// Fires bursts from behind sandbags.
class StationaryMachineGunEnemy : public GunCrewEnemy {
 protected:
  void Shoot() override;
};

/// Fires explosive shells from a field gun.
class CanonEnemy : public GunCrewEnemy {
 public:
  void InitializeEnemy() override;

 protected:
  std::string_view GetBulletPoolName() const override { return "EnemyRocketBullet_1"; }
  void Shoot() override;
};

/// Fires the rocket on his shoulder, and then fits another.
class PanzerfaustEnemy : public SoldierEnemy {
 public:
  void Describe(Fields& fields) override;
  void InitializeEnemy() override;

 protected:
  std::string_view GetBulletPoolName() const override { return "EnemyRocketBullet_0"; }
  void Shoot() override;

 private:
  Ref<Object> rocketModel;
};

/// Lobs the grenade in his hand, and then takes another.
class GrenadeEnemy : public SoldierEnemy {
 public:
  void Describe(Fields& fields) override;
  void InitializeEnemy() override;

 protected:
  std::string_view GetBulletPoolName() const override { return "EnemyGrenadeBullet_0"; }
  void Shoot() override;

 private:
  Ref<Object> grenadeModel;
  Seconds flightDuration = 2;
};

/// Sprays fire from behind a shield.
class FlamethrowerEnemy : public SoldierEnemy {
 public:
  void Describe(Fields& fields) override;

 protected:
  std::string_view GetBulletPoolName() const override { return bulletPoolName; }
  void Shoot() override { FireBullet(bulletPoolName, bulletSpawnPoint); }
  void Die() override;

 private:
  Ref<Object> shieldModel;
  std::string bulletPoolName = "EnemyFlamethrowerBullet_0";
};

/// Runs at the train with a bomb, which leaves nothing of him.
class KamikazeEnemy : public SoldierEnemy {
 protected:
  void Die() override;
};

}  // namespace cinder
