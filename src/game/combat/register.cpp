/*
 * Hands the combat types to the type registry, one `Add` call to a group: bullets with their pool
 * and the enemies' target, then the rules for movement, collision and animation, then weapons with
 * the shell ejector, then support items. The enemy types are left to RegisterEnemies, which gets
 * the same registry at the end. Nothing is kept here, so the registry passed in is all that
 * changes.
 */
#include "game/combat/register.h"

#include "engine/content/type_registry.h"
#include "game/combat/enemies/register.h"
#include "game/combat/projectiles/bullet_pool_manager.h"
#include "game/combat/projectiles/enemy_bullet_target.h"
#include "game/combat/projectiles/plain_bullets.h"
#include "game/combat/projectiles/shootable_bullets.h"
#include "game/combat/projectiles/strategies/animation_strategies.h"
#include "game/combat/projectiles/strategies/collision_strategies.h"
#include "game/combat/projectiles/strategies/movement_strategies.h"
#include "game/combat/support/boosting_items.h"
#include "game/combat/support/healing_items.h"
#include "game/combat/weapons/bolt_lancer_item.h"
#include "game/combat/weapons/cannon_item.h"
#include "game/combat/weapons/flamethrower_turret_item.h"
#include "game/combat/weapons/gun_turret_item.h"
#include "game/combat/weapons/infantry_item.h"
#include "game/combat/weapons/laser_turret_item.h"
#include "game/combat/weapons/parts/gun_turret_shell_ejector.h"
#include "game/combat/weapons/pitcher_item.h"
#include "game/combat/weapons/rocket_launcher_item.h"

namespace cinder {

void RegisterCombat(TypeRegistry& types) {
  types.Add<BulletPoolManager, EnemyBulletTarget, RegularBullet, FlamethrowerBullet, BouncingInfantryBullet,
            BouncingBullet, CannonBullet, ArrowBullet, FallingBullet, GrenadeBullet, RocketBullet>();
  // Only concrete rules are listed. BulletMovementStrategy and ArcMovementStrategy leave `Move`
  // pure virtual, so no object of either can be made; a new rule derived from them needs its own
  // entry here.
  types.Add<StraightMovementStrategy, RotatingStraightMovementStrategy, ArrowArcMovementStrategy,
            CannonArcMovementStrategy, BouncingMovementStrategy, GrenadeMovementStrategy, FallingBulletMovementStrategy,
            RocketVerticalMovementStrategy, EnemyRocketChaoticMovementStrategy>();
  types.Add<UnifiedBulletCollisionStrategy, GunTurretBulletCollisionStrategy, PiercingBulletCollisionStrategy,
            FlamethrowerBulletCollisionStrategy, GrenadeBulletCollisionStrategy, RocketBulletCollisionStrategy,
            FallingBulletCollisionStrategy, ArrowCollisionStrategy, BouncingBulletCollisionStrategy>();
  types.Add<BulletSpriteSwapMultiAnimationStrategy, FlamethrowerAnimationStrategy>();
  types.Add<GunTurretItem, GunTurretShellEjector, InfantryItem, FlamethrowerTurretItem, LaserTurretItem, CannonItem,
            BoltLancerItem, PitcherItem, RocketLauncherItem>();
  // SupportItem and BoostingItem are absent for the same reason: `Restore` is pure virtual in
  // them.
  types.Add<NitroMedItem, ReactoPulseItem, OilItem, ToolboxItem>();
  RegisterEnemies(types);
}

}  // namespace cinder
