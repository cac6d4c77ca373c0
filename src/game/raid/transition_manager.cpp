/*
 * Slides one cover between right, centre and left while the train rolls in or out of the garage.
 * Some routines end with the cover in place, and TransitionToGarageAndMovePlayer and RevealLevel
 * start from there, so one of the first kind should come before them. The cover's and the train's
 * tweens both belong to `_moves`, which lets Cancel stop them together.
 */
#include "game/raid/transition_manager.h"

#include "game/core/camera/camera_controller.h"
#include "game/core/global_events.h"
#include "game/train/train_animation_controller.h"
#include "game/train/train_player.h"

namespace cinder {
namespace {

// The cover's three places.
constexpr float Right = 1;
constexpr float Covering = 0;
constexpr float Left = -1;

}  // namespace

void TransitionManager::Describe(Fields& fields) {
  fields.Required("transitionPanel", transitionPanel);
  fields("transitionDuration", transitionDuration);
  fields("transitionDistanceFactor", transitionDistanceFactor);
  fields.Required("garageTransform", garageTransform);
  fields("playerGarageOffsetX", playerGarageOffsetX);
}

Routine TransitionManager::TransitionToGarageAndMovePlayer() {
  // Not awaited: the train rolls while the cover leaves, both for transitionDuration. The event is
  // raised before the slide starts, so its handlers run while the screen is still covered.
  DriveTrain(-playerGarageOffsetX, 0, Ease::OutQuad);
  GlobalEvents::RaiseReturnToGarage();
  co_await SlidePanel(Covering, Left, Ease::OutCubic);
  HidePanel();
}

Routine TransitionManager::TransitionToLevelAndMovePlayer() {
  DriveTrain(0, playerGarageOffsetX, Ease::InQuad);
  co_await SlidePanel(Right, Covering, Ease::InCubic);
}

Routine TransitionManager::RevealLevel() {
  co_await SlidePanel(Covering, Left, Ease::OutCubic);
  HidePanel();
}

Routine TransitionManager::ExitLevelTransition() { co_await SlidePanel(Right, Covering, Ease::OutCubic); }

Routine TransitionManager::ExitToMainMenuTransition() {
  co_await SlidePanel(Right, Covering, Ease::InCubic);
  CameraController::Instance->TeleportToMainMenu();
  // The camera has already moved behind the cover, so Cancel can put the train back at its
  // starting spot and hide the panel unseen.
  Cancel();
}

void TransitionManager::Cancel() {
  _moves.End();
  TrainPlayer::Instance->TeleportPlayer(GarageSpot(-playerGarageOffsetX));
  HidePanel();
}

Tween TransitionManager::SlidePanel(float from, float to, Ease ease) {
  // With a factor of 0.75 and a parent 1000 wide this is 750, so the cover starts at 1500 on the
  // right and ends at 0.
  const float transitionDistance = transitionDistanceFactor * transitionPanel->Parent()->Size().x;
  ShowPanel();
  transitionPanel->SetLocalPosition({from * 2 * transitionDistance, 0});
  return TweenLocalX(*transitionPanel, to * 2 * transitionDistance, transitionDuration).SetEase(ease).EndWith(_moves);
}

// With an offset of 2.5, arriving goes from -2.5 to 0 and leaving from 0 to 2.5, so the train
// moves to the right both times.
void TransitionManager::DriveTrain(float fromX, float toX, Ease ease) {
  TrainPlayer& train = *TrainPlayer::Instance;
  train.TeleportPlayer(GarageSpot(fromX));
  train.AnimationController().PlayMovement();
  CameraController::Instance->TeleportToGarage();
  TweenPosition(train.GetMovingTargetTransform(), GarageSpot(toX), transitionDuration)
      .SetEase(ease)
      .EndWith(_moves)
      .OnComplete([&train] { train.AnimationController().PlayIdle(); });
}

}  // namespace cinder
