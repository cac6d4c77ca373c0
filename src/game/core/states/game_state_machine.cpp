/*
 * Owns one state per screen and, at each switch, runs Exit on the old one and Enter on the new; a
 * state must be added before it is switched to.
 */
#include "game/core/states/game_state_machine.h"

#include "game/core/game_logger.h"

namespace cinder {

void GameStateMachine::Initialize() { static_cast<void>(ClaimInstance()); }

void GameStateMachine::AddState(GameStateId id, std::unique_ptr<GameState> state) {
  _states.at(static_cast<size_t>(id)) = std::move(state);
}

void GameStateMachine::SwitchState(GameStateId id) {
  GameState* next = _states.at(static_cast<size_t>(id)).get();
  if (next == nullptr) {
    GameLogger::LogError("GameStateMachine: {} was never added.", id);
    return;
  }
  if (GameState* current = CurrentState()) current->Exit();
  // Set after Exit and before Enter, so each runs while its own state is the current one.
  _current = id;
  next->Enter();
}

GameState* GameStateMachine::CurrentState() const {
  return _current ? _states.at(static_cast<size_t>(*_current)).get() : nullptr;
}

}  // namespace cinder
