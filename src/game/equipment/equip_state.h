#pragma once

#include "game/core/states/game_state_machine.h"

namespace cinder {

class EquipmentUI;
class Template;

/// The equipment screen, built anew for each visit.
class EquipState : public GameState {
 public:
  explicit EquipState(const Template& screen) : _equipmentUIPrefab(screen) {}

  void Enter() override;
  void Exit() override;

 private:
  const Template& _equipmentUIPrefab;
  Ref<EquipmentUI> _equipmentUIInstance;
};

}  // namespace cinder
