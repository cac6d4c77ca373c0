/*
 * Wires two buttons to the two fates of a saved raid: continuing switches the game to RaidState,
 * cancelling has RaidManager clear the raid's state. Either click also closes the popup.
 */
#include "game/raid/popups/raid_state_loader_popup.h"

#include "engine/ui/controls/button.h"
#include "game/core/states/game_state_machine.h"
#include "game/raid/raid_manager.h"

namespace cinder {

void RaidStateLoaderPopup::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("continueButton", continueButton);
  fields.Required("cancelButton", cancelButton);
}

void RaidStateLoaderPopup::Initialize() {
  continueButton->OnClick.Subscribe(this, [] { GameStateMachine::Instance->SwitchState(GameStateId::RaidState); });
  cancelButton->OnClick.Subscribe(this, [] { RaidManager::Instance->ClearRaidState(); });
  CloseOn(*continueButton);
  CloseOn(*cancelButton);
}

}  // namespace cinder
