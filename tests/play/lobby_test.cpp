/*
 * Plays the lobby through its controls and checks what it charges, pays out, refuses and shows. A
 * test puts a chapter record in the save, launches, taps controls by name, then reads the outcome
 * from a fresh look at the screen or straight from the game's managers. Time is moved by hand:
 * MoveClock shifts it for a running game, options.now sets it for the next launch. Save entries
 * have to be in place before the launch that is to read them.
 */
#include <filesystem>

#include "app/boot/first_scene_loader.h"
#include "bot/bot.h"
#include "engine/ui/label.h"
#include "game/chapters/chapter_manager.h"
#include "game/chapters/chests/chest_manager.h"
#include "game/core/save/save_controller.h"
#include "game/core/wallet/currencies_bar_controller.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/core/widgets/notification_badge.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/offers/vip_status_service.h"
#include "game/rewards/reward.h"
#include "game/rewards/reward_fly_spawner.h"
#include "services/local/local_device_services.h"
#include "support/play_test.h"
#include "support/time_zone.h"

namespace cinder {
namespace {

using testing::ElementsAre;

// Controls are found by these names, so they must match what a look reports.
constexpr auto StartRaid = "MenuButtonHandler.startRaidButton";
constexpr auto BattleTab = "MenuButtonHandler.battleButton";
constexpr auto EquipTab = "MenuButtonHandler.equipButton";
constexpr auto ShopTab = "MenuButtonHandler.shopButton";
constexpr auto NextChapter = "ChapterPreviewUI.nextButton";
// All three chests of a chapter share this name; UsableChests tells them apart by their order.
constexpr auto Chest = "ChestUI.button";
constexpr auto IdlePack = "IdlePackController.packButton";

/// A player who has had every lesson.
class Lobby : public PlayTest {
 protected:
  // Runs before a test's first launch, so both settings are in force when the game starts. A test
  // that wants the lessons puts its own TutorialProgress in the save afterwards.
  Lobby() {
    SkipTutorial();
    SwitchOffInterstitials();
  }

  /// The first chapter has five levels.
  void StartHavingWon(int levels, int replays = 5) {
    // The doubled braces are literal ones to fmt; the three single pairs take the date, the levels
    // won and the replays left. The reset is dated today, so the launch keeps the given number of
    // replays instead of renewing them.
    constexpr auto Record = R"({{"lastReplayResetDateTicks": {}, "chapterStates": [
        {{"chapterNumber": 1, "isUnlocked": true, "bestProgress": {}, "replayTimesLeft": {}}}]}})";
    PutInSave("ChapterSaveData", fmt::format(Record, options.now.Date().Ticks(), levels, replays));
    Start();
  }

  // Waits for the next-chapter button because the end of the raid is not yet the lobby. Call it
  // with a raid under way. Its assertions leave only this helper, and the calling test runs on
  // after a failure.
  void FinishRaid() {
    Bot bot(*player, PlayStyle::Careless);
    ASSERT_NE(bot.PlayRaid().end, RaidEnd::Stuck);
    ASSERT_TRUE(bot.Await([](const Look& look) { return look.CanUse(NextChapter); }));
  }

  static void SetBalance(CurrencyType type, int amount) { CurrenciesController::Instance->SetAmount(type, amount); }
  // Paths start at the parent of the chapter manager's object. The result of Find is dereferenced
  // unchecked, so the path must exist in the running scene.
  static Object& Named(std::string_view path) { return *ChapterManager::Instance->GetObject().Parent()->Find(path); }
  static bool HasBadge(std::string_view tab) { return Named(tab).Get<NotificationBadge>()->IsShown(); }

  // One entry for each chest on screen, in the order the look lists them; true means it can be
  // opened now. A chest that is locked and one already emptied both read as false.
  std::vector<bool> UsableChests() const {
    std::vector<bool> usable;
    for (const Look::Control& control : See().controls) {
      if (control.name == Chest) usable.push_back(control.usable);
    }
    return usable;
  }
  // Unlike Use, this taps the spot whether or not the control accepts it, which lets a test try a
  // tap that should be ignored. The control must be on screen, since the pointer is not checked.
  void TapWhereItIs(std::string_view control) { player->Tap(CentreOf(See().FindControl(control)->rect)); }
};

// A raid costs 5 energy: a balance of 5 drops to 0, and 4 is one short, which disables the button
// and turns the price red. Four hours on the clock bring back enough to start again.
TEST_F(Lobby, ARaidCostsEnergyAndWaitsForItToComeBack) {
  StartHavingWon(0);
  SetBalance(CurrencyType::Energy, 5);
  Use(StartRaid);
  EXPECT_EQ(Balance(CurrencyType::Energy), 0);
  EXPECT_EQ(ChapterManager::Instance->GetReplayTimesLeft(0), 5) << "only a completed chapter counts replays";
  FinishRaid();

  const auto& cost = *Named("Raid Cost/Amount").Get<Label>();
  SetBalance(CurrencyType::Energy, 4);
  EXPECT_FALSE(See().CanUse(StartRaid));
  EXPECT_EQ(cost.GetColor(), Color::Red);
  player->MoveClock(TimeSpan::FromHours(4));
  EXPECT_TRUE(Await([](const Look& look) { return look.CanUse(StartRaid); }, 3));
  EXPECT_EQ(cost.GetColor(), Color::White);
}

// All five levels are won so that the replay counter is on show too. With slot 0 emptied, the tap
// must bring the message and the badge but leave the state, the energy and the five replays as
// they were.
TEST_F(Lobby, TooFewEquippedItemsAreRefusedAndCostNothing) {
  StartHavingWon(5);
  EquipmentSystem().UnequipItem(*EquipmentSystem().GetItemAtSlot(0));
  const int energy = Balance(CurrencyType::Energy);
  Use(StartRaid);
  EXPECT_TRUE(Await([](const Look& look) { return look.Shows("Please equip all slots before starting the raid"); }, 1));
  EXPECT_TRUE(HasBadge("Equip Tab"));
  EXPECT_EQ(See().state, "BattleState");
  EXPECT_EQ(Balance(CurrencyType::Energy), energy);
  EXPECT_TRUE(See().Shows("Times Left: 5"));
}

// With one replay left, a single raid brings the counter to 0 and disables the start.
TEST_F(Lobby, TheLastReplayIsUsedUpAndTheyAreBackAtMidnight) {
  StartHavingWon(5, 1);
  Use(StartRaid);
  FinishRaid();
  EXPECT_TRUE(See().Shows("Times Left: 0"));
  EXPECT_FALSE(See().CanUse(StartRaid));
  // Plenty of energy rules out the price as the reason for the disabled button, leaving the spent
  // replays.
  SetBalance(CurrencyType::Energy, 30);
  EXPECT_EQ(Named("Raid Cost/Amount").Get<Label>()->GetColor(), Color::White) << "the energy is there";

  player->MoveClock(TimeSpan::FromDays(1));
  EXPECT_TRUE(Await([](const Look& look) { return look.Shows("Times Left: 5") && look.CanUse(StartRaid); }, 3));
}

// The clock starts at noon UTC, 04:00 in this zone. Thirteen hours later it is 17:00 on the same
// local day but 01:00 on the next UTC one, so nothing may be renewed.
TEST_F(Lobby, ReplaysComeBackOnceALocalDayWhateverTheUtcDate) {
  const TimeZone west("WEST8");  // the UTC day ends at 16:00
  StartHavingWon(5, 1);
  ASSERT_TRUE(ChapterManager::Instance->ConsumeReplayTime(0));
  player->MoveClock(TimeSpan::FromHours(13));
  Restart();
  EXPECT_EQ(ChapterManager::Instance->GetReplayTimesLeft(0), 0) << "the same local day, though a new UTC one";

  // From 17:00 to 00:30, just past local midnight; the short wait lets the running game notice.
  player->MoveClock(TimeSpan::FromHours(7.5));
  player->Wait(1.5F);
  EXPECT_EQ(ChapterManager::Instance->GetReplayTimesLeft(0), 5);
  // Spends the new day's replays, then goes back to 00:30 on the day before. Another 23.75 hours
  // lead to 00:15 on the day already renewed, which must not be granted a second set.
  for (int replay = 0; replay < 5; ++replay) ChapterManager::Instance->ConsumeReplayTime(0);
  player->MoveClock(TimeSpan::FromHours(-24));
  Restart();
  player->MoveClock(TimeSpan::FromHours(23.75));
  player->Wait(1.5F);
  EXPECT_EQ(ChapterManager::Instance->GetReplayTimesLeft(0), 0) << "the day before, and that day again";
}

// From noon five days back, 35.5 hours lead to 23:30 on the following day, with one midnight
// passed and still no replays. One more hour crosses the second midnight, and that one renews
// them.
TEST_F(Lobby, ReplaysSpentBeforeAClockSetBackDaysComeBackWhenTheyWouldAfterARestart) {
  StartHavingWon(5, 1);
  ASSERT_TRUE(ChapterManager::Instance->ConsumeReplayTime(0));
  player->MoveClock(TimeSpan::FromDays(-5));  // to noon
  player->Wait(1.5F);
  player->MoveClock(TimeSpan::FromHours(35.5));
  player->Wait(1.5F);
  EXPECT_EQ(ChapterManager::Instance->GetReplayTimesLeft(0), 0) << "the day after the one the clock went back to";
  player->MoveClock(TimeSpan::FromHours(1));
  player->Wait(1.5F);
  EXPECT_EQ(ChapterManager::Instance->GetReplayTimesLeft(0), 5);
}

TEST_F(Lobby, ARaidPaidForIsThereToContinueWhereverTheGameDiesOnItsWay) {
  for (const int won : {0, 5}) {  // a first run, then a replay
    for (const bool blurs : {false, true}) {
      SCOPED_TRACE(fmt::format("levels won {}, {}", won, blurs ? "having lost focus" : "at once"));
      // Each of the four rounds needs its own save, so the game is stopped and the file removed
      // before the chapter record is written again.
      Kill();
      std::filesystem::remove(dataFolder / std::string(SaveController::SaveFileName));
      SkipTutorial();
      SwitchOffInterstitials();
      StartHavingWon(won, 3);
      const int energy = Balance(CurrencyType::Energy);
      Use(StartRaid);
      if (blurs) player->Blur();
      Start();  // on the way to the garage, before the raid has been saved there

      const bool isOffered =
          Await([](const Look& look) { return look.CanUse("RaidStateLoaderPopup.continueButton"); }, 2);
      EXPECT_TRUE(isOffered);
      EXPECT_EQ(Balance(CurrencyType::Energy), energy - 5);
      // Only the completed chapter counts replays, so its 3 become 2 while a first run keeps all
      // 3. The energy is gone in both cases, and just once.
      EXPECT_EQ(ChapterManager::Instance->GetReplayTimesLeft(0), won == 5 ? 2 : 3);
      if (!isOffered) continue;
      // Continues the offered raid and lists its items as type and level, so that two launches can
      // be compared.
      const auto belt = [this] {
        Use("RaidStateLoaderPopup.continueButton");
        EXPECT_TRUE(Await([](const Look& look) { return look.CanUse("RaidUIHandler.attackButton"); }, 10))
            << "the raid goes on in its garage";
        std::vector<std::string> items;
        for (const Look::Item& item : See().items) items.push_back(fmt::format("{} {}", item.type, item.level));
        return items;
      };
      const std::vector<std::string> drawn = belt();
      EXPECT_FALSE(drawn.empty());
      // With another seed, a belt drawn afresh would be likely to differ; an equal one shows that
      // it came from the save.
      ++options.seed;  // a launch with other luck
      Start();
      EXPECT_EQ(belt(), drawn) << "a sudden death draws no new belt";
    }
  }
}

// A year back must not turn into a year of waiting: the countdown starts again from at most four
// hours. Both texts are accepted because a second may or may not have been counted off by then.
TEST_F(Lobby, EnergyComesBackWithinFourHoursOfAClockSetBack) {
  StartHavingWon(0);
  SetBalance(CurrencyType::Energy, 4);
  player->MoveClock(TimeSpan::FromDays(-365));
  player->Wait(1.5F);
  EXPECT_TRUE(See().Shows("Recovers in 03:59:") || See().Shows("Recovers in 04:00:00"));
  player->MoveClock(TimeSpan::FromHours(4));
  EXPECT_TRUE(Await([](const Look& look) { return look.CanUse(StartRaid); }, 3));
}

// Leaves two timers running, the idle pack's and the energy's, and closes the game for five hours,
// longer than the four the energy needs. Both must be settled by the time the start button can be
// used.
TEST_F(Lobby, WhatRanOutWhileTheGameWasClosedShowsAsSoonAsStartIsUsable) {
  StartHavingWon(0);
  Use(IdlePack);
  Use("ChestRewardPopup.claimButton");
  ASSERT_TRUE(Await([](const Look& look) { return look.popups.empty(); }, 10));
  SetBalance(CurrencyType::Energy, 4);
  player->Wait(1.5F);
  ASSERT_TRUE(See().Shows("SKIP(3)"));
  player->Quit();
  Kill();

  options.now = options.now + TimeSpan::FromHours(5);
  Start();
  ASSERT_TRUE(Await([](const Look& look) { return look.CanUse(StartRaid); }, 0.5F)) << "as soon as with a new save";
  EXPECT_TRUE(See().Shows("Idle Pack")) << "not a countdown at 00:00 until the timers' first tick";
  EXPECT_FALSE(See().Shows("SKIP(3)"));
}

// Uses Launch in place of Start so that the game can be hidden one frame in. Loading must still
// finish while hidden, but the idle pack may come back only once the game is shown again.
TEST_F(Lobby, NothingThatRanOutWhileTheGameWasClosedIsDoneWhileItsClockStandsStill) {
  StartHavingWon(0);
  Use(IdlePack);
  Use("ChestRewardPopup.claimButton");
  ASSERT_TRUE(Await([](const Look& look) { return look.popups.empty(); }, 10));
  player->Quit();
  Kill();

  options.now = options.now + TimeSpan::FromHours(5);
  Launch();
  player->Frame();
  const Ref<LocalSocialSdk> social = Scene::Get().FindFirst<LocalSocialSdk>();
  social->SetGameShown(false);
  const FirstSceneLoader& loader = *Scene::Get().FindFirst<FirstSceneLoader>();
  ASSERT_TRUE(player->WaitUntil([&loader] { return loader.IsFinished(); }, 5));
  player->Wait(1.5F);
  EXPECT_FALSE(See().Shows("Idle Pack")) << "no tick while the game is held still";
  social->SetGameShown(true);
  EXPECT_TRUE(Await([](const Look& look) { return look.Shows("Idle Pack"); }, 1.5F));
}

// Both taps land straight after the step to the next chapter, without waiting for the controls to
// be usable. The later Use does wait, and its raid belongs to chapter 2, so the first chapter
// keeps its five replays.
TEST_F(Lobby, NoRaidStartsAndNoChestOpensWhileTheMarkerTravels) {
  StartHavingWon(5);
  const int energy = Balance(CurrencyType::Energy);
  Use(NextChapter);
  TapWhereItIs(StartRaid);
  TapWhereItIs(Chest);
  EXPECT_EQ(See().state, "BattleState");
  EXPECT_THAT(See().popups, testing::IsEmpty());
  EXPECT_EQ(Balance(CurrencyType::Energy), energy);

  Use(StartRaid);
  EXPECT_EQ(See().chapter, 2);
  EXPECT_EQ(ChapterManager::Instance->GetReplayTimesLeft(0), 5);
}

TEST_F(Lobby, AChestPaysOnceWhenClaimedAndStaysOpen) {
  StartHavingWon(4);
  // In a chapter of five levels the chests ask for 3, 4 and 5, so four wins reach the first two.
  EXPECT_THAT(UsableChests(), ElementsAre(true, true, false));
  Use(Chest);
  ASSERT_TRUE(AwaitPopup("ChestReward", 1));
  Restart();
  EXPECT_THAT(UsableChests(), ElementsAre(true, true, false)) << "it was never claimed";
  EXPECT_EQ(Balance(CurrencyType::Coin), 0);

  Use(Chest);
  Use("ChestRewardPopup.claimButton");
  Restart();  // with the rewards still in the air
  EXPECT_THAT(UsableChests(), ElementsAre(false, true, false));
  // The balance was 0 before the claim, so it must now equal the first chest's first reward
  // exactly; a second payment after the restart would show here.
  EXPECT_EQ(Balance(CurrencyType::Coin), ChestManager::Instance->GetConfigByNumber(1).chests[0].rewards[0].amount);

  const int coins = Balance(CurrencyType::Coin);
  // The second chest's coins are summed over its entries, since other rewards may stand among
  // them.
  int inChest = 0;
  for (const ChestRewardEntry& entry : ChestManager::Instance->GetConfigByNumber(1).chests[1].rewards) {
    if (entry.isCurrency && entry.currencyType == CurrencyType::Coin) inChest += entry.amount;
  }
  Use(Chest);
  Use("ChestRewardPopup.claimButton");
  Start();  // a sudden death as they fly, with no time to save
  EXPECT_THAT(UsableChests(), ElementsAre(false, false, false));
  EXPECT_EQ(Balance(CurrencyType::Coin), coins + inChest);
}

TEST_F(Lobby, ARewardFliesToWhereItsCurrencyIsShown) {
  StartHavingWon(5);
  const UIFlyTargets& targets = *UIFlyTargets::Instance;
  const CurrenciesBarController& bar = *CurrenciesController::Instance->Bar();
  // Asks for the target anew on each call, because the place changes with the counters that the
  // current tab shows.
  const auto fliesTo = [&targets](CurrencyType type) {
    return targets.GetWorldPos(CurrencyReward(type, 1, EquipmentSystem()).FlyTarget());
  };
  const Rect energy = bar.CounterShowing(CurrencyType::Energy)->WorldRect();
  EXPECT_EQ(bar.CounterShowing(CurrencyType::Coin), nullptr);
  EXPECT_EQ(fliesTo(CurrencyType::Energy), energy.Centre()) << "a chest's energy, to the counter beside it";
  // The lobby's bar has no counter for coins, and rewards without one must not seem to land in the
  // energy.
  for (const CurrencyType type : {CurrencyType::Coin, CurrencyType::Premium, CurrencyType::ADTicket})
    EXPECT_FALSE(energy.Contains(fliesTo(type))) << NameOf(type);
  EXPECT_FALSE(energy.Contains(targets.GetWorldPos(FlyTargetId::Fragments)));

  Use(ShopTab);
  ASSERT_TRUE(Await([](const Look& look) { return look.state == "ShopState"; }, 3));
  const Object* coins = bar.CounterShowing(CurrencyType::Coin);
  const Object* diamonds = bar.CounterShowing(CurrencyType::Premium);
  ASSERT_TRUE(coins != nullptr && diamonds != nullptr);
  EXPECT_EQ(fliesTo(CurrencyType::Coin), coins->WorldRect().Centre());
  EXPECT_EQ(fliesTo(CurrencyType::Premium), diamonds->WorldRect().Centre());
}

// The old record marks chapter 1's chests as opened, but the first slot now holds chapter 6. Flags
// belong to the chapter number and not to the slot, so all three chests are closed and, with five
// wins, usable.
TEST_F(Lobby, ANewCycleHasFreshChestsWhoseLevelsFitItsChapters) {
  PutInSave("ChapterSaveData", R"({"cyclesCompleted": 1, "chapterNumbers": [6, 7, 8, 9, 10], "chapterStates": [
      {"chapterNumber": 6, "bestProgress": 5}]})");
  PutInSave("ChestsState", R"([{"chapterNumber": 1, "openedFlags": [true, true, true]}])");
  Start();
  EXPECT_THAT(UsableChests(), ElementsAre(true, true, true));

  // They ask for 3, 6 and 8 levels; the chapters have 5, 7 and 8.
  const auto levels = [](int slot) {
    const ChestManager& chests = *ChestManager::Instance;
    return std::vector{chests.GetEffectiveRequiredLevel(slot, 0), chests.GetEffectiveRequiredLevel(slot, 1),
                       chests.GetEffectiveRequiredLevel(slot, 2)};
  };
  // Requirements shrink just enough to leave each chest a level of its own: with five levels, 6
  // becomes 4 and 8 becomes 5; with seven, only the 8 changes, to 7.
  EXPECT_THAT(levels(0), ElementsAre(3, 4, 5));
  EXPECT_THAT(levels(2), ElementsAre(3, 6, 7));
  EXPECT_THAT(levels(3), ElementsAre(3, 6, 8));
}

// The records are an object instead of a list, too few flags, none at all beside an impossible
// chapter, and too many flags. Since all five levels are won, a chest wrongly read as opened would
// show up as false.
TEST_F(Lobby, ADamagedChestRecordLoadsAsClosedChests) {
  for (const char* record : {R"({"a": 1})", R"([{"chapterNumber": 1, "openedFlags": [true]}])",
                             R"([{"chapterNumber": 1}, {"chapterNumber": -7, "openedFlags": [true, true, true]}])",
                             R"([{"chapterNumber": 1, "openedFlags": [true, true, true, true, true]}])"}) {
    SCOPED_TRACE(record);
    Kill();
    PutInSave("ChestsState", record);
    StartHavingWon(5);
    TakeErrors();  // a record of the wrong shape is reported
    EXPECT_THAT(UsableChests(), ElementsAre(true, true, true));
  }
}

// Fragments alone do not light the badge; coins for the upgrade must be there too. On the
// equipment screen it stays dark even when the balance changes, and leaving that screen brings it
// back.
TEST_F(Lobby, TheEquipmentBadgeFollowsWhatCanBePaidForExceptOnThatScreen) {
  StartHavingWon(0);
  EquipmentSystem().AddFragments(ItemType::Cannon, 500);
  EXPECT_FALSE(HasBadge("Equip Tab"));
  SetBalance(CurrencyType::Coin, 5000);
  EXPECT_TRUE(HasBadge("Equip Tab"));

  Use(EquipTab);
  SetBalance(CurrencyType::Coin, 6000);
  EXPECT_FALSE(HasBadge("Equip Tab"));
  Use(BattleTab);
  EXPECT_TRUE(HasBadge("Equip Tab"));
  SetBalance(CurrencyType::Coin, 0);
  EXPECT_FALSE(HasBadge("Equip Tab"));
}

// Nothing is claimed in the shop, so the badge has to return as soon as another tab is open.
TEST_F(Lobby, TheShopBadgeShowsFreeGoodsExceptInTheShop) {
  StartHavingWon(0);
  EXPECT_TRUE(HasBadge("Shop Tab"));
  Use(ShopTab);
  EXPECT_FALSE(HasBadge("Shop Tab"));
  Use(EquipTab);
  EXPECT_TRUE(HasBadge("Shop Tab"));
}

TEST_F(Lobby, TheVipButtonOpensItsOfferAndGoesOnceThatIsTaken) {
  constexpr auto Vip = "MenuButtonHandler.vipButton";
  StartHavingWon(0);
  Use(Vip);
  EXPECT_TRUE(See().HasPopup("OfferVip"));
  // Buys through the service itself, with the offer still open. The button must go at once and
  // stay away after a restart.
  VipStatusService::Instance->Purchase();
  EXPECT_EQ(See().FindControl(Vip), nullptr);
  Restart();
  EXPECT_EQ(See().FindControl(Vip), nullptr);
}

TEST_F(Lobby, SwitchingTabsAThousandTimesLeavesNothingBehind) {
  StartHavingWon(5);
  const auto goRound = [&] {
    // Battle comes twice to cover a tap on the tab that is already open. Four taps a round make a
    // thousand in 250 rounds.
    for (const char* tab : {EquipTab, ShopTab, BattleTab, BattleTab})
      ASSERT_TRUE(Bot(*player, PlayStyle::Careless).Use(tab));
  };
  const auto census = [&] {
    player->Wait(1);
    return std::pair{Scene::Get().ObjectCount(), SignalBase::LivingSubscriptions()};
  };
  // One round goes before the first count, so that whatever is created on a tab's first opening is
  // not taken for a leak.
  goRound();
  const auto before = census();
  for (int round = 0; round < 250; ++round) goRound();
  EXPECT_EQ(census(), before);
}

TEST_F(Lobby, TheHintsLeadFromTheFirstChaptersEndThroughAnUpgradeToARaidInTheSecond) {
  // Replaces the skipped tutorial set up by the fixture, so the hints do appear.
  PutInSave("TutorialProgress", "0");
  Start();
  Bot bot(*player, PlayStyle::Careful);
  ASSERT_EQ(bot.PlayRaid().end, RaidEnd::Won);
  ASSERT_TRUE(bot.Await([](const Look& look) { return look.chapter == 2; }, 10));

  // Quitting under the hint must not send the marker on to a locked chapter.
  ASSERT_TRUE(See().HasPopup("YourTutorialPopup"));
  Restart();
  Use(EquipTab);
  EXPECT_EQ(See().chapter, 2);
  player->Wait(1);
  // The look is kept in a local because the card found below is an iterator into its controls.
  const Look equipment = See();
  const auto card = std::ranges::find(equipment.controls, true, &Look::Control::usable);
  ASSERT_NE(card, equipment.controls.end());
  player->Tap(CentreOf(card->rect));
  Use("ItemDetailsPopup.upgradeButton");
  Use("ItemDetailsPopup.closeButton");
  EXPECT_EQ(EquipmentSystem().GetItemProgress(ItemType::MachineGun)->UpgradeLevel(), 2);

  Use(BattleTab);
  Use(StartRaid);
  EXPECT_EQ(See().state, "RaidState");
  EXPECT_EQ(See().chapter, 2);
}

}  // namespace
}  // namespace cinder
