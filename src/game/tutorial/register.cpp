/*
 * Adds the tutorial's types to the registry passed in, with one call for the config assets and
 * another for the manager and its helpers.
 */
#include "game/tutorial/register.h"

#include "engine/content/type_registry.h"
#include "game/tutorial/hole_punch_raycast_filter.h"
#include "game/tutorial/tutorial_config.h"
#include "game/tutorial/tutorial_hand.h"
#include "game/tutorial/tutorial_manager.h"

namespace cinder {

void RegisterTutorial(TypeRegistry& types) {
  types.Add<TutorialConfig, TutorialConfig_Default_EN>();
  types.Add<TutorialManager, TutorialPopupController, TutorialHand, HolePunchRaycastFilter>();
}

}  // namespace cinder
