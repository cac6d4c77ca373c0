#include "app/boot/game_controller.h"

#include "engine/content/fields.h"
#include "game/cards/card_manager.h"
#include "game/core/states/game_state_machine.h"
#include "game/tutorial/tutorial_manager.h"

namespace cinder {

void GameController::Describe(Fields& fields) {
  fields.Required("_stateMachine", _stateMachine);
  fields.Required("_tutorialManager", _tutorialManager);
  fields.Required("_cardManager", _cardManager);
}

void GameController::Initialize() {
  if (!ClaimInstance()) return;
  _stateMachine->Initialize();
  StartSystems();
}

// The order is: cheat panel, rate-us, tutorial, item configurations, equipment, daily items, cards, train, inventory,
// chapters, raid, menu buttons. A system may rely only on those before it.
void GameController::StartSystems() {
  _tutorialManager->Initialize();
  _cardManager->Initialize();
}

}  // namespace cinder
