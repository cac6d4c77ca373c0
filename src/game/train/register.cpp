/*
 * Enters the train's types in the registry with one call: its movement and path, animation, stats,
 * experience, card listeners and headlight. The stats config is an asset, yet goes in the same
 * list as the components.
 */
#include "game/train/register.h"

#include "engine/content/type_registry.h"
#include "game/train/damage_modifier_controller.h"
#include "game/train/night_mode.h"
#include "game/train/player_experience_controller.h"
#include "game/train/player_stats_controller.h"
#include "game/train/train_animation_controller.h"
#include "game/train/train_player.h"

namespace cinder {

void RegisterTrain(TypeRegistry& types) {
  types.Add<TrainPlayer, TrainMovement, TrainPath, TrainAnimationController, PlayerStatsConfig, PlayerStatsController,
            PlayerExperienceController, DamageModifierController, EquipInBagWeaponAtkBonusController, Headlight,
            NightModeHandler>();
}

}  // namespace cinder
