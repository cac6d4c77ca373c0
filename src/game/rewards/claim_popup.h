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
  /// From here on the rewards are the player's, whatever becomes of the popup. Only the first call counts.
  void OweRewards(int multiplier);
  /// Owes the rewards and sends them flying. The popup closes after `onClaimed`.
  void Claim(int multiplier, std::function<void()> onClaimed);

  Ref<Object> rewardContainer;
  Ref<Button> claimButton;

 private:
  const Template* fragmentItemPrefab = nullptr;
  Ref<GridLayout> grid;

  Rewards _rewards;
  std::vector<std::function<void()>> _payments;  // one for each reward, once they are owed
};

/// What a chest or a pack holds. Claiming is the only way out.
class ChestRewardPopup : public ClaimPopup {
 public:
  /// `onClaim` runs exactly once, and like the rewards before any save that follows a loss of focus.
  void Initialize(Rewards rewards, std::function<void()> onClaim = {});
  /// For rewards whose price is already paid: they are the player's even if the game closes before the claim.
  void InitializePaidFor(Rewards rewards);
  void Activate() override;

 private:
  void OnClaimClicked();

  std::function<void()> _onClaim;
};

}  // namespace cinder
