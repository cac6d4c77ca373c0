#pragma once

#include "game/core/states/game_state_machine.h"
#include "support/play_test.h"

namespace cinder {

/// A player who is through the tutorial, in the lobby.
class OffersTest : public PlayTest {
 protected:
  OffersTest() { SkipTutorial(); }

  static void ReturnToLobby() { GameStateMachine::Instance->SwitchState(GameStateId::BattleState); }
  /// Kills the game, and starts it again so much later.
  void ComeBackAfter(TimeSpan absence) {
    player->MoveClock(absence);
    Start();
  }
};

}  // namespace cinder
