/*
 * Grants a raid's rewards as soon as the panel is set up, then plays the heading, brings in the
 * body and waits for a choice. Both buttons end in Handle, which adds only what is still owed,
 * closes the claim and passes on the callback from Initialize.
 */
#include "game/raid/popups/reward_panel_popup.h"

#include "engine/time/timer.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "game/adverts/pay_with_advert.h"
#include "game/core/game_logger.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sounds.h"

namespace cinder {

void RewardPanelPopup::Describe(Fields& fields) {
  ClaimPopup::Describe(fields);
  fields.Required("doubleButton", doubleButton);
  fields.Required("animationRect", animationRect);
  fields.Required("rootRect", rootRect);
  fields.Required("canvasGroup", canvasGroup);
  fields("headingHeight", headingHeight);
}

void RewardPanelPopup::Initialize(Rewards rewards, std::function<void()> onClaim, bool winning) {
  _onClaim = std::move(onClaim);
  isWin = winning;
  ShowRewards(std::move(rewards));
  // From here the rewards belong to the player even if the game dies before a button is pressed.
  // The caller can wrap Initialize in a single write to save them along with other changes.
  GrantRewards(1);
  claimButton->OnClick.Subscribe(this, [this] { Handle(1); });
  doubleButton->OnClick.Subscribe(this, &RewardPanelPopup::HandleDoubleRewardWithAd);
}

void RewardPanelPopup::Activate() {
  // Coming back from beneath another popup is no reason for a second fanfare.
  if (std::exchange(_hasEntered, true)) return;
  rootRect->SetActive(false);
  animationRect->SetLocalPosition({0, 0});
  animationRect->SetLocalScale(0);
  // The heading takes 0.25 + 0.1 + 0.1 + 0.8 seconds and the pause after it 0.25, so the body
  // starts at about 1.5 seconds and its buttons answer 0.2 later.
  Sequence(this)
      .Append(TweenScale(*animationRect, Vec2{1.1F}, 0.25F).SetEase(Ease::OutBack))
      .Append(TweenScale(*animationRect, Vec2{1}, 0.1F).SetEase(Ease::InOutSine))
      .AppendInterval(0.1F)
      .Append(TweenLocalY(*animationRect, headingHeight, 0.8F).SetEase(Ease::OutBack))
      .OnComplete([this] {
        After(
            this, 0.25F, [this] { ShowBody(); }, Clock::Unscaled);
      });
  AudioControllerSoundExtensions::PlayCustom(isWin ? SoundEffectType::WinSound : SoundEffectType::LoseSound,
                                             AudioController::playerVolume);
}

void RewardPanelPopup::ShowBody() {
  rootRect->SetLocalScale(0);
  rootRect->SetActive(true);
  canvasGroup->SetInteractable(false);  // a button that is still moving would slip from under the finger
  TweenScale(*rootRect, Vec2{1}, 0.2F).SetEase(Ease::OutBack).OnComplete([this] {
    canvasGroup->SetInteractable(true);
  });
}

void RewardPanelPopup::Handle(int multiplier) {
  doubleButton->SetInteractable(false);
  // One share was granted in Initialize, so a multiplier of 2 grants one more and a multiplier of
  // 1 grants nothing.
  if (multiplier > 1) SaveController::Instance->InOneWrite([this, multiplier] { GrantRewards(multiplier - 1); });
  Claim(_onClaim);
  UiSound::Click();
}

void RewardPanelPopup::HandleDoubleRewardWithAd() {
  PayWithAdvert(
      this, "raid_double_reward", {claimButton, doubleButton}, [this] { Handle(2); },
      [] { GameLogger::Log("[RewardPanelPopup] Double reward ad not completed, action canceled."); });
}

}  // namespace cinder
