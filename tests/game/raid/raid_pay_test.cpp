/*
 * Checks the coins paid for a level and the rewards generated at its end, including the extras a
 * new player gets.
 */
#include "game/core/wallet/currencies_controller.h"
#include "game/raid/raid_economy_controller.h"
#include "game/raid/raid_manager.h"
#include "game/raid/raid_rewards.h"
#include "support/play_test.h"

namespace cinder {
namespace {

using RaidPay = PlayTest;

// The stat is 10 plus the bonus, capped at 30, and the first chapter adds 5 after the cap: 40
// becomes 30, then 35. Halves go to the even number, so 12.5 pays 12 and 13.5 pays 14.
TEST_F(RaidPay, ALevelPaysItsStatUpToTheCapAndMoreInTheFirstChapter) {
  struct Case {
    float bonus;
    bool firstChapter;
    int coins;
  };
  Start();
  RaidEconomyController& economy = RaidManager::Instance->RaidEconomies();
  Stat& stat = *economy.FindStat(StatType::MissionReward);
  stat.SetBaseValue(10);
  for (const Case& level :
       {Case{0, true, 15}, Case{30, true, 35}, Case{30, false, 30}, Case{2.5F, false, 12}, Case{3.5F, false, 14}}) {
    // A completed stage stays complete, so the first-chapter cases have to come first in the list.
    if (!level.firstChapter) TutorialManager::Instance->CompleteStage(TrainingStage::Chapter2Unlock);
    stat.ClearModifiers();
    stat.AddModifier({level.bonus, StatModType::Flat});
    RaidEconomyController::ResetRaidCoins();
    economy.AwardMissionReward();
    EXPECT_EQ(RaidEconomyController::GetCurrentRaidCoins(), level.coins) << level.bonus;
  }
}

TEST_F(RaidPay, RewardsAreScaledUpwardAndTheFirstOnesAreToppedUp) {
  Start();
  const auto& calculator =
      *Make(R"({"RaidRewardCalculator": {"equipment": "items/equipment/progression", "rewardConfig": {"chapters": [
      {"coinMultiplier": 0.5, "fragmentMultiplier": 1.2, "greenItemsQuantity": 2, "greenFragWin": 3, "greenFragLose": 1,
       "blueChanceWin": 0, "blueChanceLose": 0, "purpleChanceWin": 100, "purpleChanceLose": 0}]}}})")
           .Get<RaidRewardCalculator>();
  const auto amounts = [&calculator](bool won) {
    std::vector<int> all;
    for (const auto& reward : calculator.GenerateRewards(won)) all.push_back(reward->VisualAmount());
    return all;
  };
  // The first reward has 100 coins where later losses give 20, and an extra pile of 5. Fragments
  // round up: a loss gives 1 x 1.2 = 1.2, so 2, and a win 3 x 1.2 = 3.6, so 4.
  EXPECT_THAT(amounts(false), testing::ElementsAre(100, 2, 2, 5));
  TutorialManager::Instance->CompleteStage(TrainingStage::FirstRewardGiven);
  EXPECT_THAT(amounts(false), testing::ElementsAre(20, 2, 2));
  EXPECT_THAT(amounts(true), testing::ElementsAre(50, 4, 4, 2));
}

}  // namespace
}  // namespace cinder
