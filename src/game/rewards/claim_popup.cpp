/*
 * Shows rewards as tiles, pays them at once, and then sends their icons off one by one while the
 * counters catch up. The order is ShowRewards, GrantRewards, Claim: granting leaves a callback for
 * each reward in `_unshown`, and Claim moves those callbacks into the flights that run them on
 * landing. ChestRewardPopup decides whether the payment happens on the click or already at
 * initialization.
 */
#include "game/rewards/claim_popup.h"

#include "engine/time/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout.h"
#include "game/core/save/save_controller.h"
#include "game/core/sound/sounds.h"
#include "game/rewards/reward_fly_spawner.h"

namespace cinder {
namespace {

// One reward on its way. The shared pointer keeps the reward alive after the popup and its list
// are gone.
struct Flight {
  std::shared_ptr<IReward> reward;
  std::function<void()> land;
};

/// The spawner hosts this, since another popup may cover ours, and so deactivate it, half-way through.
Routine HandleSequence(RewardFlySpawner& spawner, std::vector<Flight> flights, std::function<void()> finish) {
  for (const Flight& flight : flights) {
    const IReward& reward = *flight.reward;
    if (Object* tile = reward.UiObject(); tile != nullptr && reward.FlyIcon() != nullptr) {
      spawner.Spawn(reward.FlyIcon(), reward.VisualAmount(), tile->Position(), reward.FlyTarget(),
                    [land = flight.land](int /*amount*/) { land(); });
      tile->SetActive(false);
    } else {
      // Without a tile or an icon there is nothing to fly, but the callbacks must still run or the
      // counter would go on showing the old number.
      flight.land();
    }
    co_await Wait(RewardFlySpawner::SpawnDelay);
  }
  co_await Wait(RewardFlySpawner::SpawnDelay);
  finish();
}

}  // namespace

void ClaimPopup::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("rewardContainer", rewardContainer);
  fields.Required("fragmentItemPrefab", fragmentItemPrefab);
  fields.Required("claimButton", claimButton);
  fields.Required("grid", grid);
}

void ClaimPopup::ShowRewards(Rewards rewards) {
  _rewards = std::move(rewards);
  for (const auto& reward : _rewards) reward->SpawnUI(*rewardContainer, *fragmentItemPrefab);
}

void ClaimPopup::GrantRewards(int multiplier) {
  // Keeps callbacks that are already queued, so a second grant pays again and adds its own
  // callback beside the first.
  _unshown.resize(_rewards.size());
  for (size_t i = 0; i < _rewards.size(); ++i) _unshown[i].push_back(_rewards[i]->Grant(multiplier));
}

void ClaimPopup::Claim(std::function<void()> onClaimed) {
  claimButton->SetInteractable(false);
  grid->SetEnabled(false);  // the other tiles keep their places
  _unshown.resize(_rewards.size());
  std::vector<Flight> flights;
  for (size_t i = 0; i < _rewards.size(); ++i) {
    // The exchange empties the slot, so each callback belongs to one flight and a repeated Claim
    // would find none left to show.
    flights.push_back({_rewards[i], [shows = std::exchange(_unshown[i], {})] {
                         for (const auto& show : shows) show();
                       }});
  }
  HandleSequence(*RewardFlySpawner::Instance, std::move(flights),
                 [self = Ref<IPopup>(this), onClaimed = std::move(onClaimed)] {
                   if (onClaimed) onClaimed();
                   if (self) self->DestroyPopup();
                 });
}

void ChestRewardPopup::Initialize(Rewards rewards, std::function<void()> onClaim) {
  _onClaim = std::move(onClaim);
  ShowRewards(std::move(rewards));
  claimButton->OnClick.Subscribe(this, &ChestRewardPopup::OnClaimClicked);
}

void ChestRewardPopup::InitializePaidFor(Rewards rewards) {
  Initialize(std::move(rewards));
  // Must follow Initialize, because GrantRewards walks the list that Initialize fills.
  GrantRewards(1);
  _isPaidFor = true;
}

void ChestRewardPopup::Activate() {
  constexpr Seconds PopInTime = 0.5F;
  ClaimPopup::Activate();
  // Stops a pop-in left over from an earlier activation, which would otherwise pull at the same
  // scale as the new one.
  KillTweens(rewardContainer);
  rewardContainer->SetLocalScale(0);
  TweenScale(*rewardContainer, Vec2{1}, PopInTime).SetEase(Ease::OutBack);
}

void ChestRewardPopup::OnClaimClicked() {
  // Reads the flag and sets it in one step. An unpaid popup sees false and grants; a paid one, or
  // a second click, sees true and goes straight to the flights.
  if (!std::exchange(_isPaidFor, true)) {
    // The rewards and whatever `_onClaim` records go into the same write, so the save does not
    // hold one without the other.
    SaveController::Instance->InOneWrite([this] {
      GrantRewards(1);
      if (_onClaim) _onClaim();
    });
  }
  Claim({});
  UiSound::Click();
}

}  // namespace cinder
