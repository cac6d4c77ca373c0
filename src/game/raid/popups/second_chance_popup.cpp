/*
 * Runs a countdown beside two buttons and reports the outcome through one of two callbacks. Time
 * and clicks count only while IsUpToPlayer holds: after the pop-in, before a choice, and with no
 * advert pending. An advert that fails gives the choice back, and the countdown goes on from where
 * it stopped.
 */
#include "game/raid/popups/second_chance_popup.h"

#include "engine/content/fields.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/adverts/pay_with_advert.h"
#include "game/core/game_logger.h"
#include "game/core/sound/sounds.h"

namespace cinder {

void SecondChancePopup::Describe(Fields& fields) {
  fields.Required("countdownText", countdownText);
  fields.Required("skipButton", skipButton);
  fields.Required("repairButton", repairButton);
  fields.Required("animationRect", animationRect);
  fields.Required("canvasGroup", canvasGroup);
}

void SecondChancePopup::Initialize(int countdownSeconds, std::function<void()> onSkip,
                                   std::function<void()> onResurrect) {
  onSkipCallback = std::move(onSkip);
  onResurrectCallback = std::move(onResurrect);
  timeLeft = static_cast<Seconds>(countdownSeconds);
  userHasChosen = false;
  skipButton->OnClick.Subscribe(this, &SecondChancePopup::HandleSkip);
  repairButton->OnClick.Subscribe(this, &SecondChancePopup::HandleRepairAd);
  UpdateCountdownText();
}

void SecondChancePopup::Activate() {
  constexpr Seconds PopInTime = 0.2F;
  // Buttons and countdown both wait for the pop-in, so the player gets the full time.
  SetActivePopup(false);
  KillTweens(animationRect);
  animationRect->SetLocalScale(0);
  TweenScale(*animationRect, Vec2{1}, PopInTime).SetEase(Ease::OutBack).OnComplete([this] { SetActivePopup(true); });
}

void SecondChancePopup::SetActivePopup(bool active) {
  isActivePopup = active;
  canvasGroup->SetInteractable(active);
}

void SecondChancePopup::OnUpdate(Seconds deltaTime) {
  if (!IsUpToPlayer()) return;
  timeLeft -= deltaTime;
  // Running out of time takes the same path as the skip button, but without the click sound.
  if (timeLeft <= 0) return Skip(/*playSound=*/false);
  UpdateCountdownText();
}

void SecondChancePopup::Skip(bool playSound) {
  if (!IsUpToPlayer()) return;
  // Set before the callback, so that nothing the callback sets off can make a second choice.
  userHasChosen = true;
  onSkipCallback();
  if (playSound) UiSound::Click();
  DestroyPopup();
}

void SecondChancePopup::HandleRepairAd() {
  if (!IsUpToPlayer()) return;
  // Set before the advert is requested: if a failure were reported within the call, setting it
  // afterwards would leave the popup stuck, with neither countdown nor buttons.
  _awaitingAdvert = true;
  const auto repair = [this] {
    userHasChosen = true;
    onResurrectCallback();
    UiSound::Click();
    DestroyPopup();
  };
  PayWithAdvert(this, "second_chance_resurrect", {skipButton, repairButton}, repair, [this] {
    GameLogger::Log("[SecondChancePopup] Ad not completed — no resurrection.");
    _awaitingAdvert = false;
  });
}

void SecondChancePopup::UpdateCountdownText() {
  // Rounded up, so 9.98 shows as 10 and 0.4 as 1; zero is not shown, because OnUpdate skips first.
  countdownText->SetText(std::to_string(static_cast<int>(std::ceil(timeLeft))));
}

}  // namespace cinder
