#include "game/rewards/claim_popup.h"

#include "engine/time/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout.h"
#include "game/core/sound/sounds.h"
#include "game/rewards/reward_fly_spawner.h"

namespace cinder {
namespace {

struct Debt {
  std::shared_ptr<IReward> reward;
  std::function<void()> pay;
};

/// The spawner hosts this, since another popup may cover ours, and so deactivate it, half-way through.
Routine HandleSequence(RewardFlySpawner& spawner, std::vector<Debt> debts, std::function<void()> finish) {
  for (const Debt& debt : debts) {
    const IReward& reward = *debt.reward;
    if (Object* tile = reward.UiObject(); tile != nullptr && reward.FlyIcon() != nullptr) {
      spawner.Spawn(reward.FlyIcon(), reward.VisualAmount(), tile->Position(), reward.FlyTarget(),
                    [pay = debt.pay](int /*amount*/) { pay(); });
      tile->SetActive(false);
    } else {
      debt.pay();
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

void ClaimPopup::OweRewards(int multiplier) {
  if (!_payments.empty()) return;
  for (const auto& reward : _rewards) {
    _payments.push_back(RewardFlySpawner::Instance->Owe([reward, multiplier] { reward->Distribute(multiplier); }));
  }
}

void ClaimPopup::Claim(int multiplier, std::function<void()> onClaimed) {
  claimButton->SetInteractable(false);
  grid->SetEnabled(false);  // the other tiles keep their places
  RewardFlySpawner& spawner = *RewardFlySpawner::Instance;
  std::vector<Debt> debts;
  OweRewards(multiplier);
  for (size_t i = 0; i < _rewards.size(); ++i) debts.push_back({_rewards[i], _payments[i]});
  HandleSequence(spawner, std::move(debts), [self = Ref<IPopup>(this), onClaimed = std::move(onClaimed)] {
    onClaimed();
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
  OweRewards(1);
}

void ChestRewardPopup::Activate() {
  constexpr Seconds PopInTime = 0.5F;
  ClaimPopup::Activate();
  KillTweens(rewardContainer);
  rewardContainer->SetLocalScale(0);
  TweenScale(*rewardContainer, Vec2{1}, PopInTime).SetEase(Ease::OutBack);
}

void ChestRewardPopup::OnClaimClicked() {
  Claim(1, RewardFlySpawner::Instance->Owe(_onClaim));
  UiSound::Click();
}

}  // namespace cinder
