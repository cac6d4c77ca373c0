/*
 * Builds the equipment screen on entry and destroys it on exit, lending it to the holder in
 * between. If the parent or the component is missing, entry logs an error and stops with no
 * instance kept, and the exit then has nothing to undo.
 */
#include "game/equipment/equip_state.h"

#include "engine/content/template.h"
#include "game/core/canvases/ui_controller.h"
#include "game/core/global_events.h"
#include "game/equipment/equipment_ui.h"

namespace cinder {

void EquipState::Enter() {
  UIController::Instance->SwitchCanvas(CanvasType::Equip);
  Object* parent = UIController::Instance->GetCanvasParent(CanvasType::Equip);
  if (parent == nullptr) {
    GameLogger::LogError("EquipState: не удалось получить родительский Transform для Equip.");
    return;
  }
  Object& screen = Instantiate(_equipmentUIPrefab, parent);
  _equipmentUIInstance = screen.Get<EquipmentUI>();
  if (!_equipmentUIInstance) {
    GameLogger::LogError("EquipState: на префабе отсутствует компонент EquipmentUI.");
    // Without the component nothing would keep hold of this object, and `Exit` could not remove
    // it.
    screen.Destroy();
    return;
  }
  // The screen is filled before the holder and the listeners of the opening event get to see it.
  _equipmentUIInstance->Initialize();
  _holder->SetEquipmentUI(*_equipmentUIInstance);
  GlobalEvents::RaiseEquipMenuOpened();
  _equipmentUIInstance->TryShowTutorialTapItemToUpgrade();
}

void EquipState::Exit() {
  // After a failed entry no opening was announced, so no closing is either.
  if (!_equipmentUIInstance) return;
  GlobalEvents::RaiseEquipMenuClosed();
  _equipmentUIInstance->GetObject().Destroy();
  _holder->ClearEquipmentUI();
  _equipmentUIInstance = nullptr;
}

}  // namespace cinder
