/*
 * Adds the card types to the registry in one call: first the data, such as configs and libraries,
 * then components such as CardRewardSystem, then the views that show cards.
 */
#include "game/cards/register.h"

#include "engine/content/type_registry.h"
#include "game/cards/card_library.h"
#include "game/cards/card_manager.h"
#include "game/cards/card_reward_system.h"
#include "game/cards/tutorial_card_config.h"
#include "game/cards/views/card_collection_display.h"
#include "game/cards/views/card_reward_popup.h"
#include "game/cards/views/card_ui.h"

namespace cinder {

void RegisterCards(TypeRegistry& types) {
  types.Add<CardConfig, CardLibrary, CardInventory, CardIconLibrary, TutorialCardConfig>();
  types.Add<CardLibraryInstance, CardManager, CardRewardSystem>();
  types.Add<CardRewardPopup, CardUI, CardIconDisplay, CardIconDisplayWithDescription, CardCollectionDisplay>();
}

}  // namespace cinder
