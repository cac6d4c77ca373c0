/*
 * Tells the type registry about the enemies and the components that work with them, in one
 * function. The registry learns here only of the types that are named, so a new enemy class has to
 * be added to one of these lists.
 */
#include "game/combat/enemies/register.h"

#include "engine/content/type_registry.h"
#include "game/combat/enemies/bosses/dual_phase_boss.h"
#include "game/combat/enemies/bosses/fortress_boss.h"
#include "game/combat/enemies/bosses/mini_bosses.h"
#include "game/combat/enemies/bosses/train_boss.h"
#include "game/combat/enemies/enemy_activation_trigger.h"
#include "game/combat/enemies/enemy_animation_event_handler.h"
#include "game/combat/enemies/enemy_manager.h"
#include "game/combat/enemies/machines/constructions.h"
#include "game/combat/enemies/machines/tower_enemy.h"
#include "game/combat/enemies/machines/vehicles.h"
#include "game/combat/enemies/soldiers/enemy_animation_controller.h"
#include "game/combat/enemies/soldiers/enemy_eyes.h"
#include "game/combat/enemies/soldiers/paratrooper_enemy.h"
#include "game/combat/enemies/soldiers/rope_enemy_group.h"
#include "game/combat/enemies/soldiers/specialists.h"

namespace cinder {

void RegisterEnemies(TypeRegistry& types) {
  types.Add<EnemyManager, EnemyActivationTrigger, EnemyAnimationEventHandler>();
  types.Add<SoldierEnemy, StationaryMachineGunEnemy, CanonEnemy, PanzerfaustEnemy, GrenadeEnemy, FlamethrowerEnemy,
            KamikazeEnemy, ParatrooperEnemy, RopeEnemyGroup, EnemyAnimationController, EnemyEyes, EnemyFaceConfig>();
  // Each animation controller is listed beside its vehicle or tower, which requires a reference to
  // one. VehicleAnimationController is abstract and stays out; Standoff and Descent are not
  // components but members, described by their owners.
  types.Add<HelicopterEnemy, HelicopterAnimationController, TankEnemy, TankAnimationController, TowerEnemy,
            TowerAnimationController, ConstructionEnemy, AnimatedConstructionEnemy>();
  // PacingBoss is missing for the same reason: it leaves its attack methods pure, so only a
  // concrete boss such as TrainBoss can be created.
  types.Add<DualPhaseBoss, DualPhaseBossAnimationController, TrainBoss, TrainBossAnimationController, FortressBoss,
            HelicopterMiniBoss, TankMiniBoss>();
}

}  // namespace cinder
