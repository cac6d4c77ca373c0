#pragma once

#include <functional>

#include "game/core/popups/popup.h"

namespace cinder {

class CanvasGroup;
class Label;

/// Offers to repair the wrecked train for an advert. If the player does not choose, a countdown does.
class SecondChancePopup : public IPopup {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate(Seconds deltaTime) override;

  /// Exactly one of the two is called.
  void Initialize(int countdownSeconds, std::function<void()> onSkip, std::function<void()> onResurrect);
  void Activate() override;

 private:
  bool IsUpToPlayer() const { return isActivePopup && !userHasChosen && !_awaitingAdvert && !IsClosed(); }
  void SetActivePopup(bool active);
  void Skip(bool playSound);
  void HandleSkip() { Skip(/*playSound=*/true); }
  void HandleRepairAd();
  void UpdateCountdownText();

  Ref<Label> countdownText;
  Ref<Button> skipButton;
  Ref<Button> repairButton;
  Ref<Object> animationRect;
  Ref<CanvasGroup> canvasGroup;

  std::function<void()> onSkipCallback;
  std::function<void()> onResurrectCallback;
  Seconds timeLeft = 0;
  bool userHasChosen = false;
  bool isActivePopup = false;  // it has popped in
  bool _awaitingAdvert = false;
};

}  // namespace cinder
