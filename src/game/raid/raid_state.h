#pragma once

#include "game/core/states/game_state_machine.h"

namespace cinder {

/// The raid's screen. Entering it starts a raid, or resumes the saved one.
class RaidState : public GameState {
 public:
  void Enter() override;
  void Exit() override;
};

}  // namespace cinder
