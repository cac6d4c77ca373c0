#pragma once

#include <memory>

#include "game/tutorial/tutorial_flow_controller.h"

namespace cinder {

class RaidUIHandler;

/// What the sergeant teaches in the first raid. Each lesson is offered at its moment, and skipped once it is learnt.
class RaidTutorial {
 public:
  explicit RaidTutorial(RaidUIHandler& screen) : _screen(screen) {}

  /// In the first garage: placing, refreshing, merging, attacking.
  void TryShowTutorialReadyToAttack();
  static void TryShowTutorialFirstVictory();
  /// Back in the garage after a won level: expanding the grid.
  void TryShowExpandInventoryTutorial();
  static void TryShowExpandGarageEquipTip(int levelNumber);

 private:
  void ShowTutorialPart1();
  void ShowTutorialPart4();
  TutorialStep RefreshStep(TrainingStage stage) const;
  TutorialStep ClosingStep() const;
  /// A step that waits for certain items must not let the belt be replaced, nor the garage be left.
  void AllowOnly(bool refresh, bool attack) const;
  void SetupTutorial(std::vector<TutorialStep> steps);

  RaidUIHandler& _screen;
  std::unique_ptr<TutorialFlowController> _flow;
};

}  // namespace cinder
