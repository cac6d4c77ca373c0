#pragma once

#include <functional>
#include <vector>

#include "game/tutorial/stage_display.h"
#include "game/tutorial/training_stage.h"

namespace cinder {

class TutorialFlowController;
class TutorialManager;
class TutorialPopupController;

/// One lesson of a script.
struct TutorialStep {
  TrainingStage Stage{};
  StageDisplay Display{};
  bool SkipPopup = false;               // the step only waits
  std::function<void()> OnStepStart{};  // optional
  /// Optional. Ties the event that ends the step to a handler of the flow; `step` lasts as long as the step does:
  ///
  ///     [&](TutorialFlowController& flow, Life step) { attack.OnClick.Subscribe(step, [&flow] { flow.OnAttackButton();
  ///     }); }
  std::function<void(TutorialFlowController& flow, Life step)> Subscribe{};
};

/// What a script needs to know of the garage.
struct GarageCounts {
  std::function<int()> itemsOnGrid;
  std::function<int()> itemsOnBelt;
};

/// Runs one script: shows each step, waits for the event that ends it, and goes on to the next. An overlay that closes
/// by itself completes its stage but does not move the script on, so such a step comes last.
class TutorialFlowController {
 public:
  TutorialFlowController(TutorialManager& manager, std::vector<TutorialStep> steps, GarageCounts garage);
  TutorialFlowController(const TutorialFlowController&) = delete;
  TutorialFlowController& operator=(const TutorialFlowController&) = delete;

  void StartTutorial();
  void CompleteCurrentStep();
  /// Closes the open overlay, which completes its stage, and stops listening.
  void Cancel();

  // Each ends the current step if its condition holds. One move can end two steps in a row.
  void OnPlacedThree();
  void OnPlacedFiveAndBeltZero();
  void OnPlacedExpand(bool placedAnExpander);
  void OnBeltEmpty();
  void OnCombineItems();
  void OnAttackButton() { CompleteCurrentStep(); }
  void OnRefreshButton() { CompleteCurrentStep(); }

 private:
  const TutorialStep* CurrentStep() const;
  void ShowCurrentStep();
  void LeaveStep();

  Ref<TutorialManager> _ui;
  std::vector<TutorialStep> _steps;
  GarageCounts _garage;
  int _currentIndex = -1;
  Ref<TutorialPopupController> _currentPopup;
  Scope _stepScope;
};

}  // namespace cinder
