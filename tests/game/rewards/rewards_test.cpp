/*
 * Checks how fragment rewards are split into piles and how a chest popup pays out. A claim credits
 * the wallet at once, while the shown amount catches up as the coins land, so the tests read both.
 * The chest sends its rewards one after another and then closes itself, and the waits between
 * checks follow that schedule.
 */
#include "game/core/popups/ui_factory.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/items/progression/item_progress.h"
#include "game/rewards/claim_popup.h"
#include "game/rewards/reward_factory.h"
#include "support/play_test.h"

namespace cinder {
namespace {

class RewardsTest : public PlayTest {
 protected:
  RewardsTest() {
    SkipTutorial();
    Start();
  }
  static ItemProgress& Gun() { return *EquipmentSystem().GetItemProgress(ItemType::MachineGun); }
};

// The split varies from draw to draw, so each count is tried 40 times and the largest number of
// piles is kept. A count of 2 can make two piles at most, larger ones three, and 25 is no longer
// small and stays whole. The sum has to match on each draw, not just on average.
TEST_F(RewardsTest, SplittingKeepsEveryFragmentAndLeavesNoEmptyPile) {
  for (int count = 1; count <= 25; ++count) {
    size_t mostPiles = 0;
    for (int draw = 0; draw < 40; ++draw) {
      const Rewards piles = RewardSplitter::SplitSmallFragments(
          {std::make_shared<FragmentReward>(&Gun(), count, EquipmentSystem())}, EquipmentSystem());
      int sum = 0;
      for (const auto& pile : piles) {
        ASSERT_GT(pile->VisualAmount(), 0);
        sum += pile->VisualAmount();
      }
      ASSERT_EQ(sum, count);
      mostPiles = std::max(mostPiles, piles.size());
    }
    EXPECT_EQ(mostPiles, count == 25 ? 1 : std::min(count, 3));
  }
}

// Another popup covers the chest while its rewards are still on their way. The payment, the
// callback and the closing must all still happen, and the callback just once.
TEST_F(RewardsTest, AChestCoveredInMidClaimStillPaysAllOfItOnce) {
  int claims = 0;
  const Rewards rewards{std::make_shared<CurrencyReward>(CurrencyType::Coin, 70, EquipmentSystem()),
                        std::make_shared<FragmentReward>(nullptr, 9, EquipmentSystem()),
                        std::make_shared<FragmentReward>(&Gun(), 4, EquipmentSystem())};
  UIFactory::Instance->CreatePopup<ChestRewardPopup>(
      PopupsName::ChestReward, CanvasParentName::DEFAULT,
      [&](ChestRewardPopup& chest) { chest.Initialize(rewards, [&] { ++claims; }); });
  player->Wait(1);
  Use("ChestRewardPopup.claimButton");
  // The button has to refuse a second tap as soon as the first is taken, or the chest could pay
  // twice.
  EXPECT_FALSE(player->Tap("ChestRewardPopup.claimButton"));
  UIFactory::Instance->CreatePopup(PopupsName::RaidStateLoader, CanvasParentName::DEFAULT);
  const CurrenciesController& wallet = *CurrenciesController::Instance;
  EXPECT_EQ(wallet.GetAmount(CurrencyType::Coin), 70) << "the claim pays at once";
  EXPECT_EQ(wallet.GetShownAmount(CurrencyType::Coin), 0) << "but the counter waits for the coins to land";
  EXPECT_EQ(claims, 1);
  player->Wait(3);
  EXPECT_EQ(wallet.GetShownAmount(CurrencyType::Coin), 70);
  EXPECT_EQ(See().wallet->at("Coin"), 70);
  EXPECT_EQ(Gun().CurrentFragments(), 4);
  EXPECT_EQ(claims, 1);
  // The chest has closed itself underneath, leaving the popup that covered it.
  EXPECT_THAT(See().popups, testing::ElementsAre("RaidStateLoader"));
}

TEST_F(RewardsTest, AChestSendsItsRewardsAQuarterSecondApartAndClosesAQuarterSecondAfterTheLast) {
  Rewards rewards;
  // Three different amounts, so that each tile can be told from the others by its text.
  for (const int coins : {17, 23, 31}) {
    rewards.push_back(std::make_shared<CurrencyReward>(CurrencyType::Coin, coins, EquipmentSystem()));
  }
  UIFactory::Instance->CreatePopup<ChestRewardPopup>(PopupsName::ChestReward, CanvasParentName::DEFAULT,
                                                     [&](ChestRewardPopup& chest) { chest.Initialize(rewards); });
  player->Wait(1);
  const auto tiles = [this] {
    // One look answers for all three tiles, so they are compared at the same moment.
    const Look look = See();
    return std::vector{look.Shows("x17"), look.Shows("x23"), look.Shows("x31")};
  };
  ASSERT_THAT(tiles(), testing::ElementsAre(true, true, true));

  Use("ChestRewardPopup.claimButton");
  // Counted from the claim, the looks come at 0.1, 0.35 and 0.85 seconds, and find one, two and
  // three rewards sent. At 0.85 the popup is still there, and by 1.05 it is gone.
  player->Wait(0.1F);
  EXPECT_THAT(tiles(), testing::ElementsAre(false, true, true));
  player->Wait(0.25F);
  EXPECT_THAT(tiles(), testing::ElementsAre(false, false, true));
  player->Wait(0.5F);
  EXPECT_THAT(tiles(), testing::ElementsAre(false, false, false));
  EXPECT_TRUE(See().HasPopup("ChestReward"));

  player->Wait(0.2F);
  EXPECT_FALSE(See().HasPopup("ChestReward"));
  // The last coins are still flying when the chest closes, so the counter needs a little longer to
  // reach 71.
  player->Wait(2);
  EXPECT_EQ(See().wallet->at("Coin"), 17 + 23 + 31);
}

}  // namespace
}  // namespace cinder
