/*
 * Adds the reward tile, fly target, particle, spawner and chest popup types to the registry it is
 * given.
 */
#include "game/rewards/register.h"

#include "engine/content/type_registry.h"
#include "game/rewards/claim_popup.h"
#include "game/rewards/fragment_item_ui.h"
#include "game/rewards/reward_fly_spawner.h"

namespace cinder {

void RegisterRewards(TypeRegistry& types) {
  types.Add<FragmentItemUI, UIFlyTargets, RewardParticle, RewardFlySpawner, ChestRewardPopup>();
}

}  // namespace cinder
