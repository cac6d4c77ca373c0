#pragma once

#include "game/core/states/game_state_machine.h"
#include "game/lobby/lobby_tutorial.h"

namespace cinder {

/// The lobby: the world map, the selected chapter and the button that starts a raid in it.
class BattleState : public GameState {
 public:
  explicit BattleState(MenuButtonHandler& menu) : _tutorial(menu) {}

  void Enter() override;
  void Exit() override;

 private:
  /// The advert break that may be due, and after it the hints.
  void TryStartTutorialSequence();

  LobbyTutorial _tutorial;
};

}  // namespace cinder
