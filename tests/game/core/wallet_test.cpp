/*
 * Checks the wallet's balances, their limits and saving, the currency bar on the different
 * screens, and the energy that comes back by a saved four-hour countdown. Menu and raid events are
 * raised directly in place of going through the screens, and they decide both what the bar shows
 * and when a finished recovery is paid out. Tests that cross a restart call Blur first, so that
 * the balances are on the disk before Start reads them.
 */
#include <climits>

#include "game/core/core_test.h"
#include "game/core/global_events.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using enum CurrencyType;

class Currencies : public CoreTest {
 protected:
  Currencies() { Start(); }

  static int EnergyLeft() { return Wallet().GetAmount(Energy); }
  static bool IsRecovering() { return Countdowns().HasTimer("EnergyRecovery"); }
  // Runs a frame first so that the labels are up to date. It takes every text on the screen, so an
  // expected list also proves that nothing else is shown.
  std::vector<std::string> Bar() {
    player->Frame();
    std::vector<std::string> texts;
    for (const Look::Text& shown : player->TakeLook().texts) texts.push_back(shown.text);
    return texts;
  }
  void SkipHours(double hours) {
    player->MoveClock(TimeSpan::FromHours(hours));
    player->Wait(1);
  }
};

TEST_F(Currencies, SpendingNeedsTheWholeAmount) {
  std::vector<int> notices;
  Wallet().OnCurrencyChanged.Subscribe(listener, [&](CurrencyType, int balance) { notices.push_back(balance); });
  Wallet().Add(Coin, 9);
  EXPECT_FALSE(Wallet().Subtract(Coin, 10));
  EXPECT_TRUE(Logged("Not enough Coin to subtract. Current: 9, Required: 10"));
  EXPECT_TRUE(Wallet().Subtract(Coin, 9));
  // The refused subtraction sends no notice, and the balance stays at 9 for the one that follows.
  EXPECT_THAT(notices, ElementsAre(9, 0));

  Wallet().Add(static_cast<CurrencyType>(6), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("Currency type 6 does not exist."));
}

TEST_F(Currencies, BalancesStopAtTheLimitsAndAreSavedButADebtIsNotLoaded) {
  // The second round would overflow an int in both directions, so the sums have to stop at the
  // limits.
  for (int i = 0; i < 2; ++i) {
    Wallet().Add(Coin, INT_MAX);
    Wallet().Add(Premium, INT_MIN);
  }
  EXPECT_EQ(Wallet().GetAmount(Premium), INT_MIN);
  // The amount has no positive counterpart in an int, so it can't simply be negated and added. The
  // balance ends at INT_MAX.
  Wallet().Subtract(ADTicket, INT_MIN);
  Wallet().Add(RaidCoin, 4);
  Wallet().Add(Energy, 5);
  Wallet().Add(MegaChestTicket, 6);
  player->Blur();

  Start();
  std::vector<int> balances;
  for (const CurrencyType type : MembersOf<CurrencyType>()) balances.push_back(Wallet().GetAmount(type));
  EXPECT_THAT(balances, ElementsAre(INT_MAX, 0, INT_MAX, 4, 5, 6));
}

TEST_F(Currencies, TheBarFollowsTheScreenAndLeavesForARaid) {
  Wallet().Add(Coin, 120);
  GlobalEvents::RaiseBattleMenuOpened();
  EXPECT_THAT(Bar(), ElementsAre("30")) << "the first run's energy is filled at once";
  EXPECT_FALSE(IsRecovering());
  Wallet().Subtract(Energy, 5);
  EXPECT_THAT(Bar(), ElementsAre("25", "Recovers in 04:00:00"));

  GlobalEvents::RaiseEquipMenuOpened();
  EXPECT_THAT(Bar(), ElementsAre("120"));
  GlobalEvents::RaiseShopMenuOpened();
  Wallet().Add(Premium, 8);
  EXPECT_THAT(Bar(), ElementsAre("120", "8"));

  GlobalEvents::RaiseRaidStarted();
  EXPECT_THAT(Bar(), ElementsAre());
  GlobalEvents::RaiseBattleMenuOpened();
  // The countdown text rounds down, so the few frames run since the start are enough to show a
  // second less.
  EXPECT_THAT(Bar(), ElementsAre("25", "Recovers in 03:59:59"));
}

// Recovery fills up in one go after four hours: 12 is still 12 after 3.9 and becomes 30 after 4.1,
// even with the equipment menu open.
TEST_F(Currencies, EnergyComesBackToThirtyAndNoFurther) {
  GlobalEvents::RaiseBattleMenuOpened();
  Wallet().Subtract(Energy, 18);
  GlobalEvents::RaiseEquipMenuOpened();
  SkipHours(3.9);
  EXPECT_EQ(EnergyLeft(), 12);
  SkipHours(0.2);
  EXPECT_EQ(EnergyLeft(), 30);
  EXPECT_THAT(Bar(), ElementsAre("0")) << "the coins";

  GlobalEvents::RaiseBattleMenuOpened();
  Wallet().Subtract(Energy, 5);
  // 25 + 20 = 45 lies above the full 30, which ends the recovery. The surplus is kept, and not cut
  // back to 30 later.
  Wallet().Add(Energy, 20);
  EXPECT_FALSE(IsRecovering());
  SkipHours(5);
  EXPECT_EQ(EnergyLeft(), 45);
}

TEST_F(Currencies, ARecoveryMissedInARaidIsCaughtUpInTheLobby) {
  GlobalEvents::RaiseBattleMenuOpened();
  Wallet().Subtract(Energy, 5);
  GlobalEvents::RaiseRaidStarted();
  SkipHours(5);
  // The four hours are over, but nothing is paid out during the raid. Opening the battle menu does
  // it at once, without a frame in between.
  EXPECT_EQ(EnergyLeft(), 25);
  GlobalEvents::RaiseBattleMenuOpened();
  EXPECT_EQ(EnergyLeft(), 30);
}

TEST_F(Currencies, EnergyRecoversWhileTheGameIsClosedButNotByAClockSetBack) {
  GlobalEvents::RaiseBattleMenuOpened();
  Wallet().Subtract(Energy, 5);
  player->Blur();

  // With the clock two hours back, the saved end lies about 6 hours ahead. The wait below gives
  // the tick time to cut that to 4.
  Start(TimeSpan::FromHours(-2));
  GlobalEvents::RaiseBattleMenuOpened();
  player->Wait(1);
  EXPECT_THAT(Bar(), ElementsAre("25", testing::StartsWith("Recovers in 03:59:5"))) << "never more than its length";

  Start(TimeSpan::FromHours(7));
  GlobalEvents::RaiseBattleMenuOpened();
  // Bar runs a single frame, which is too short for a tick, so the energy must come from opening
  // the menu.
  EXPECT_THAT(Bar(), ElementsAre("30")) << "from the first frame, before the timers' tick";
}

}  // namespace
}  // namespace cinder
