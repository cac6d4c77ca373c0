#pragma once

#include "engine/content/fields.h"
#include "engine/time/tween.h"

namespace cinder {

/// Slides a cover across the screen, always from right to left, so that the world can be rebuilt behind it.
/// Each transition is a routine, to be awaited.
class TransitionManager : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The cover leaves as the train rolls into the garage.
  Routine TransitionToGarageAndMovePlayer();
  /// The cover comes, and stays, as the train rolls out.
  Routine TransitionToLevelAndMovePlayer();
  Routine RevealLevel();
  /// The cover comes and stays.
  Routine ExitLevelTransition();
  /// The cover comes, and vanishes once the lobby is behind it.
  Routine ExitToMainMenuTransition();

  /// Stops whatever moves and takes the cover away. Whoever awaits a transition is to be stopped too.
  void Cancel();

 private:
  Tween SlidePanel(float from, float to, Ease ease);
  void DriveTrain(float fromX, float toX, Ease ease);
  void ShowPanel() { transitionPanel->SetActive(true); }
  void HidePanel() { transitionPanel->SetActive(false); }
  Vec2 GarageSpot(float offsetX) const { return garageTransform->Position() + Vec2{offsetX, 0}; }

  Ref<Object> transitionPanel;
  Seconds transitionDuration = 1.5F;
  float transitionDistanceFactor = 0.75F;  // half the cover's way, in widths of the screen
  Ref<Object> garageTransform;             // where the train stands
  float playerGarageOffsetX = 2.5F;        // units that it rolls in and out

  Scope _moves;
};

}  // namespace cinder
