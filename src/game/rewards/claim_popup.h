#pragma once

#include <functional>

#include "game/core/popups/popup.h"
#include "game/rewards/reward.h"

namespace cinder {

class GridLayout;

/// The base of popups that show rewards as tiles and, once claimed, send them flying one after another.
class ClaimPopup : public IPopup {
 public:
  void Describe(Fields& fields) override;

 protected:
  void ShowRewards(Rewards rewards);
  /// Gives the player multiplier times the rewards, at once; their counters catch up as the rewards land. The caller
  /// makes this one write of the save with whatever the rewards are for.
  void GrantRewards(int multiplier);
  /// Sends the granted rewards flying. The popup closes after `onClaimed`.
  void Claim(std::function<void()> onClaimed);

  Ref<Object> rewardContainer;
  Ref<Button> claimButton;

 private:
  const Template* fragmentItemPrefab = nullptr;
  Ref<GridLayout> grid;

  Rewards _rewards;
  std::vector<std::vector<std::function<void()>>> _unshown;  // for each reward, what its landing shows
};

/// What a chest or a pack holds. Claiming is the only way out.
class ChestRewardPopup : public ClaimPopup {
 public:
  /// `onClaim` runs once, when the player claims, in the same write of the save as the rewards.
  void Initialize(Rewards rewards, std::function<void()> onClaim = {});
  /// For rewards whose price is being paid: they are granted now, and the caller makes that one write with the price.
  void InitializePaidFor(Rewards rewards);
  void Activate() override;

 private:
  void OnClaimClicked();

  std::function<void()> _onClaim;
  bool _isPaidFor = false;
};

}  // namespace cinder
