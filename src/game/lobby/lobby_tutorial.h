#pragma once

#include "engine/base/signal.h"
#include "game/tutorial/stage_display.h"
#include "game/tutorial/training_stage.h"

namespace cinder {

class MenuButtonHandler;

/// The hints that lead from the first chapter's end to the equipment lesson, and from there back to the map.
class LobbyTutorial : public Trackable {
 public:
  explicit LobbyTutorial(MenuButtonHandler& menu);

  /// Shows the newly opened second chapter, if that is due, and goes on to the hint at the equipment tab.
  void TryShowTutorialChapter2Unlock();

 private:
  void TryShowTutorialOpenEquipMenu();
  void TryShowTutorialReadyForBattle2();
  /// The hint stays until the tab is pressed. `placement` says where its text goes.
  static void PointAtTab(TrainingStage stage, Object& tab, Signal<>& onPressed, StageDisplay placement);

  Ref<MenuButtonHandler> _menu;
};

}  // namespace cinder
