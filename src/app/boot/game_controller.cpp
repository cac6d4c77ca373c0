#include "app/boot/game_controller.h"

#include "engine/content/fields.h"
#include "game/core/states/game_state_machine.h"

namespace cinder {

void GameController::Describe(Fields& fields) {
  fields.Required("_stateMachine", _stateMachine);
}

void GameController::Initialize() {
  if (!ClaimInstance()) return;
  _stateMachine->Initialize();
  StartSystems();
}

// The order is: cheat panel, rate-us, tutorial, item configurations, equipment, daily items, cards, train, inventory,
// chapters, raid, menu buttons. A system may rely only on those before it.
void GameController::StartSystems() {
}

}  // namespace cinder
