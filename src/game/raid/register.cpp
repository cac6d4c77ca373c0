/*
 * Adds the raid's manager, screen, transitions, economy, reward and popup types to the registry it
 * is given, all in one call.
 */
#include "game/raid/register.h"

#include "engine/content/type_registry.h"
#include "game/raid/popups/banners.h"
#include "game/raid/popups/insufficient_raid_coin_popup.h"
#include "game/raid/popups/pause_popup.h"
#include "game/raid/popups/raid_state_loader_popup.h"
#include "game/raid/popups/reward_panel_popup.h"
#include "game/raid/popups/second_chance_popup.h"
#include "game/raid/raid_economy_controller.h"
#include "game/raid/raid_manager.h"
#include "game/raid/raid_rewards.h"
#include "game/raid/raid_ui_handler.h"
#include "game/raid/transition_manager.h"

namespace cinder {

// The types are template arguments, so another raid type is registered by adding it to this list
// and including its header above.
void RegisterRaid(TypeRegistry& types) {
  types.Add<RaidManager, RaidUIHandler, TransitionManager, RaidEconomyController, RaidRewardConfig,
            RaidRewardCalculator, MissionStartPopup, StageClearPopup, PausePopup, RaidStateLoaderPopup,
            InsufficientRaidCoinPopup, SecondChancePopup, RewardPanelPopup>();
}

}  // namespace cinder
