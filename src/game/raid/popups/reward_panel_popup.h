#pragma once

#include "game/rewards/claim_popup.h"

namespace cinder {

class CanvasGroup;

/// The end of a raid, won or lost: its rewards, to claim as they are or doubled for an advert.
class RewardPanelPopup : public ClaimPopup {
 public:
  void Describe(Fields& fields) override;
  /// Grants the rewards once at once, as the raid's end is written; doubling them with an advert grants them again.
  void Initialize(Rewards rewards, std::function<void()> onClaim, bool winning);
  void Activate() override;

 private:
  void ShowBody();
  void Handle(int multiplier);
  void HandleDoubleRewardWithAd();

  Ref<Button> doubleButton;
  Ref<Object> animationRect;  // the heading
  Ref<Object> rootRect;       // the body
  Ref<CanvasGroup> canvasGroup;
  float headingHeight = 550;  // canvas units above the middle, to which the heading rises

  std::function<void()> _onClaim;
  bool isWin = false;
  bool _hasEntered = false;
};

}  // namespace cinder
