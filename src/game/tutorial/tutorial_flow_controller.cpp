/*
 * Steps through a script by index: showing a step opens its overlay and subscribes its handlers,
 * and completing it undoes both, marks the stage and shows the next. The On... handlers test the
 * garage counts and then complete whichever step is current.
 */
#include "game/tutorial/tutorial_flow_controller.h"

#include <utility>

#include "game/tutorial/tutorial_manager.h"

namespace cinder {

TutorialFlowController::TutorialFlowController(TutorialManager& manager, std::vector<TutorialStep> steps,
                                               GarageCounts garage)
    : _ui(manager), _steps(std::move(steps)), _garage(std::move(garage)) {}

void TutorialFlowController::StartTutorial() {
  _currentIndex = 0;
  ShowCurrentStep();
}

const TutorialStep* TutorialFlowController::CurrentStep() const {
  // The index is -1 before the start and after Cancel, and equals the size after the last step;
  // late events then find no step and do nothing.
  return _currentIndex >= 0 && _currentIndex < std::ssize(_steps) ? &_steps[static_cast<size_t>(_currentIndex)]
                                                                  : nullptr;
}

void TutorialFlowController::ShowCurrentStep() {
  const TutorialStep* step = CurrentStep();
  if (step == nullptr) return;
  if (step->OnStepStart) step->OnStepStart();
  if (!step->SkipPopup) _currentPopup = _ui->ShowStage(step->Stage, step->Display);
  if (step->Subscribe) step->Subscribe(*this, _stepScope);
}

void TutorialFlowController::LeaveStep() {
  _stepScope.End();
  // The member is emptied before the overlay closes, so nothing that runs during the closing can
  // close it twice.
  if (const auto popup = std::exchange(_currentPopup, nullptr)) popup->CloseExternally();
}

void TutorialFlowController::CompleteCurrentStep() {
  const TutorialStep* step = CurrentStep();
  if (step == nullptr) return;
  LeaveStep();
  // Needed for steps without an overlay; for a stage already completed by its closing overlay, it
  // does nothing.
  _ui->CompleteStage(step->Stage);
  ++_currentIndex;
  ShowCurrentStep();
}

void TutorialFlowController::Cancel() {
  LeaveStep();
  _currentIndex = -1;
}

void TutorialFlowController::OnPlacedThree() {
  if (_garage.itemsOnGrid() >= 3) CompleteCurrentStep();
}

void TutorialFlowController::OnPlacedFiveAndBeltZero() {
  if (_garage.itemsOnGrid() >= 5) OnBeltEmpty();
}

void TutorialFlowController::OnPlacedExpand(bool placedAnExpander) {
  if (placedAnExpander) CompleteCurrentStep();
  // Tests whichever step is current by now, so an expander that also empties the belt can end two
  // steps.
  OnBeltEmpty();
}

void TutorialFlowController::OnBeltEmpty() {
  if (_garage.itemsOnBelt() <= 0) CompleteCurrentStep();
}

void TutorialFlowController::OnCombineItems() {
  CompleteCurrentStep();
  OnPlacedFiveAndBeltZero();
}

}  // namespace cinder
