#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/base/named_enum.h"
#include "engine/scene/single_instance.h"

namespace cinder {

/// The game's four screens. States go by these names, so that a room can switch to one it cannot include.
NAMED_ENUM(GameStateId, BattleState, EquipState, ShopState, RaidState);

/// One screen of the game.
class GameState {
 public:
  GameState() = default;
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;
  virtual ~GameState() = default;

  virtual void Enter() {}
  virtual void Exit() {}
};

/// Holds the screen states and switches between them.
class GameStateMachine : public Component, public SingleInstance<GameStateMachine> {
 public:
  void Initialize();
  void AddState(GameStateId id, std::unique_ptr<GameState> state);

  /// Leaves the current state and enters the new one, also when they are the same.
  void SwitchState(GameStateId id);
  bool IsInState(GameStateId id) const { return _current == id; }
  /// Both are empty until the first switch.
  std::optional<GameStateId> CurrentStateId() const { return _current; }
  GameState* CurrentState() const;

 private:
  std::array<std::unique_ptr<GameState>, 4> _states;
  std::optional<GameStateId> _current;
};

}  // namespace cinder
