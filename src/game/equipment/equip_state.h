#pragma once

#include "game/core/states/game_state_machine.h"

namespace cinder {

class EquipmentUI;
class Template;

/// Whoever keeps hold of the equipment screen while it is open.
class IEquipmentUIHolder {
 public:
  virtual void SetEquipmentUI(EquipmentUI& screen) = 0;
  virtual void ClearEquipmentUI() = 0;

 protected:
  ~IEquipmentUIHolder() = default;
};

/// The equipment screen, built anew for each visit.
class EquipState : public GameState {
 public:
  EquipState(const Template& screen, IEquipmentUIHolder& holder) : _equipmentUIPrefab(screen), _holder(&holder) {}

  void Enter() override;
  void Exit() override;

 private:
  const Template& _equipmentUIPrefab;
  IEquipmentUIHolder* _holder;
  Ref<EquipmentUI> _equipmentUIInstance;
};

}  // namespace cinder
