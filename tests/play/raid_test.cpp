/*
 * Plays raids through the game's own interface: a test puts a record into the save, launches the
 * game, presses buttons by name and then judges by the screen, the wallet, the save file and the
 * analytics log. Resume builds on a plain record and hands over to Continue, which accepts the
 * offer to go on with the raid. Once there, a test may take a short cut through the game's
 * singletons, wrecking the train or raising a victory instead of fighting for it. Calling Start or
 * Continue in the middle of a test stands for a sudden death, so what the next launch shows is
 * what had been saved by then.
 */
#include <filesystem>
#include <set>
#include <tuple>

#include "bot/bot.h"
#include "engine/content/json.h"
#include "game/cards/card_inventory.h"
#include "game/cards/card_manager.h"
#include "game/chapters/chapter_manager.h"
#include "game/core/global_events.h"
#include "game/core/popups/tap_grace.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/garage/inventory_system.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/items/progression/item_progress.h"
#include "game/train/player_experience_controller.h"
#include "game/train/train_player.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/garage_test.h"
#include "support/play_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view Attack = "RaidUIHandler.attackButton";
constexpr std::string_view Refresh = "RaidUIHandler.refreshButton";
constexpr std::string_view Pause = "RaidUIHandler.pauseButton";
constexpr std::string_view Claim = "RewardPanelPopup.claimButton";
constexpr std::string_view Repair = "SecondChancePopup.repairButton";

// Tests about a raid under way call Resume or ResumeInLevel first. Those about a new player call
// Start alone and meet the tutorial.
class Raid : public PlayTest {
 protected:
  /// A player who knows the game, back at a raid in the first chapter. `changes` go over a plain record.
  void Resume(std::string_view changes = "{}") {
    // The huge xpForNextLevel keeps the experience won in a test from raising the player's level
    // and bringing cards into play. AKilledRaidComesBackAsItWas lowers it to 100 because it needs
    // a card.
    Value record = ParseJson(R"({"saved": true, "playerHealth": 300, "playerLevel": 1, "xpForNextLevel": 1e9})");
    const Value changed = ParseJson(changes);
    // A change wins over the plain value of the same key and leaves the others alone:
    // {"currentLevelIndex": 4} still has 300 health.
    for (const Value::Member& member : changed.AsMap()) record.Set(member.key, member.value);
    // Killed before the save is edited, so that a game still running cannot write its own state
    // over the new record.
    Kill();
    SkipTutorial();
    SwitchOffInterstitials();
    PutInSave("RaidSaveData", ToJson(record));
    Continue();
  }
  // Launches from whatever the save holds by now. Nothing here lets the running game quit or save
  // first, which is why tests also use it as a sudden death.
  void Continue() {
    Start();
    Use("RaidStateLoaderPopup.continueButton");
    // The pause button works both in the garage and in a level, so this wait suits either phase of
    // the record.
    ASSERT_TRUE(Await([](const Look& look) { return look.CanUse(Pause); }));
    player->Wait(0.6F);
  }
  // Phase 1 puts the raid in a level instead of the garage. The index counts from zero, while
  // level names and Look::level count from one: index 1 is Chapter1_Level2, and winning it leads
  // on to level 3. The doubled braces are fmt's way of writing single ones.
  void ResumeInLevel(int index = 0) { Resume(fmt::format(R"({{"raidPhase": 1, "currentLevelIndex": {}}})", index)); }

  // The damage dwarfs the plain record's 300 health, so one hit is enough and no enemy has to be
  // waited for.
  static void Wreck() { TrainPlayer::Instance->TakeDamage(1'000'000); }
  // Summed over all owned items, so that a gain shows whichever item it went to.
  static int Fragments() {
    int fragments = 0;
    for (const ItemProgress* item : EquipmentSystem().GetAllOwnedItems()) fragments += item->CurrentFragments();
    return fragments;
  }
  // The lobby's state is called BattleState; the raid itself runs in RaidState.
  bool AwaitLobby() {
    return Await([](const Look& look) { return look.state == "BattleState"; }, 10);
  }

  // The whole way to an advert's reward: press, see it to the end, turn down what is offered
  // afterwards. Skip takes the same way but breaks the advert off, so a test can swap one for the
  // other and expect no reward.
  void Watch(std::string_view button) {
    Use(button);
    WatchAdvert();
    DeclineOffers();
  }
  void Skip(std::string_view button) {
    Use(button);
    SkipAdvert();
    DeclineOffers();
  }
  /// Also gives the next advert time to load.
  void DeclineOffers() {
    // An offer comes up only a moment after the advert has closed. Looking at once could find no
    // popup and leave the offer to cover the next button.
    player->Wait(1.2F);
    const auto isOffer = [](const std::string& name) { return name.starts_with("Offer"); };
    // Ends once no open popup has a name beginning with Offer, which also holds when none came up
    // at all, since none_of is true of an empty list.
    Bot(*player, PlayStyle::Careless).Await([&](const Look& look) {
      return std::ranges::none_of(look.popups, isOffer);
    });
  }

  /// What a raid must keep across a restart.
  std::string Standing() const {
    // Everything goes into one string, so that a single comparison covers it all and a failure
    // prints both states in full.
    const Look look = See();
    std::vector<std::string> items;
    for (const Look::Item& item : look.items)
      items.push_back(fmt::format("{} {} {}", item.type, item.level, ToJson(ToValue(item.cells))));
    // Cells are listed with their locks, so that an expansion of the grid that got lost in a
    // restart would show too.
    for (const Look::Cell& cell : look.cells) items.push_back(fmt::format("{},{} {}", cell.row, cell.col, cell.locked));
    // The order in which items and cells are listed is no part of the raid and may differ after a
    // reload, so it must not decide the comparison.
    std::ranges::sort(items);
    const PlayerExperienceController& experience = TrainPlayer::Instance->ExperienceController();
    // The train is read without a check, so call this only within a raid. When the screen shows no
    // level, 0 stands in for it.
    return fmt::format("{} level {} coins {} health {}/{} xp {}+{} cards {}", ToJson(ToValue(items)),
                       look.level.value_or(0), Balance(CurrencyType::RaidCoin), look.train->health,
                       look.train->maxHealth, experience.CurrentLevel(), experience.CurrentXP(),
                       ToJson(ToValue(CardManager::Instance->Inventory().OwnedCardIDs())));
  }

  // Boils the analytics log down to one list in the order of sending: a level's name at its start,
  // its result at its end, the step's name for a lesson and "chapter 1" for a finished chapter.
  // Other events leave no entry, so tests can match the whole list and catch a repeated event as
  // well as a lacking one.
  std::vector<std::string> RaidEvents() const {
    std::vector<std::string> events;
    for (const Value& line : AnalyticsEvents()) {
      const std::string& name = line["event"].AsString();
      const Value& with = line["params"];
      if (name == "level_start") events.push_back(with["level_name"].AsString());
      if (name == "level_finish") events.push_back(with["result"].AsString());
      if (name == "tutorial_completed") events.push_back(with["step_name"].AsString());
      if (name == "chapter_complete") events.push_back(fmt::format("chapter {}", with["chapter"].AsInteger()));
    }
    return events;
  }
};

// One careful bot plays from the first lesson to the end of the fifth level. The list of events
// then fixes where each lesson falls: FirstVictory to MasterOrganization belong between the first
// win and the start of the second level. Raid coins must be gone afterwards, while ordinary coins
// have been paid.
TEST_F(Raid, ANewPlayerIsTaughtWinsTheFirstChapterAndIsPaid) {
  Start();
  ASSERT_EQ(Bot(*player, PlayStyle::Careful).PlayRaid().end, RaidEnd::Won);
  player->Wait(1);
  EXPECT_GE(Balance(CurrencyType::Coin), 100);
  EXPECT_EQ(Balance(CurrencyType::RaidCoin), 0);
  std::vector<std::string> events = RaidEvents();
  std::erase(events, "GarageEquipTip");  // closes by the clock, before or after the attack
  // Left out as well, so that the match does not depend on whether or when this step is reported.
  std::erase(events, "Chapter2Unlock");
  EXPECT_THAT(events,
              ElementsAre("DragToCompartment", "RefreshForEquip", "CombineItems", "WaitForSixPlaced", "ReadyToAttack",
                          "Chapter1_Level1", "SelectPerk", "win", "FirstVictory", "ExpandInventory", "WaitForBeltEmpty",
                          "UseSilverRefresh", "MasterOrganization", "Chapter1_Level2", "win", "Chapter1_Level3", "win",
                          "Chapter1_Level4", "win", "Chapter1_Level5", "win", "chapter 1", "FirstRewardGiven"));
}

// Random drags take the place of a player who ignores the lesson's advice. Two stretches are
// tried, up to ReadyToAttack and, after a level played by the bot, up to UseSilverRefresh. The
// seeds are fixed and traced, so a failing run can be repeated.
TEST_F(Raid, NoOrderOfPlacingAndMergingStallsAGarageLesson) {
  // Moves at random until the step is complete, for 3000 moves at most. An ASSERT in here leaves
  // only the lambda, so callers wrap it in ASSERT_NO_FATAL_FAILURE to end the test too.
  const auto fumbleThrough = [this](Random& dice, TrainingStage lastStep) {
    for (int move = 0; move < 3000 && !TutorialManager::Instance->IsStageComplete(lastStep); ++move) {
      Look look = See();
      const std::array<std::string_view, 3> buttons{"GarageItemDetailsPopup.closeButton", Refresh, Attack};
      // The array's order is a priority: an open details popup is closed before anything else, and
      // Attack is pressed only when neither of the others can be.
      const auto* usable = std::ranges::find_if(buttons, [&](std::string_view name) { return look.CanUse(name); });
      if (usable != buttons.end()) {
        Use(*usable);
        continue;
      }
      // Until the merge lesson is done the belt may be empty, as the items on the grid can still
      // be merged. After that, an empty belt with no button to press means the lesson has stalled
      // and no drag could help it on.
      const bool awaitsMerge = !TutorialManager::Instance->IsStageComplete(TrainingStage::CombineItems);
      const auto onBelt = std::ranges::find(look.items, "belt", &Look::Item::place);
      ASSERT_TRUE(awaitsMerge || onBelt != look.items.end()) << "nothing is left to place";
      // Four drags in five take from the belt if it holds anything, so that the lesson gets
      // somewhere. The others pick any item and so move or merge what already lies on the grid.
      const PixelPoint from =
          onBelt != look.items.end() && dice.Chance(0.8F) ? onBelt->grab : dice.Pick(look.items).grab;
      const PixelPoint other = dice.Pick(look.items).grab;
      // Four times in five the locked cells are struck from this copy of the look, so that most
      // drops can succeed. They stay in the fifth, so that refused drops are tried as well.
      if (dice.Chance(0.8F)) std::erase_if(look.cells, [](const Look::Cell& cell) { return cell.locked; });
      // One drag in five ends on an item, perhaps the very one that was picked up, and the others
      // in the middle of a cell.
      player->Drag({from[0], from[1]},
                   dice.Chance(0.2F) ? Vec2{other[0], other[1]} : CentreOf(dice.Pick(look.cells).rect));
      player->Wait(0.3F);
    }
    ASSERT_TRUE(TutorialManager::Instance->IsStageComplete(lastStep)) << ToJson(ToValue(See()));
  };
  const auto isTeaching = [](const Look& look) { return look.HasPopup("YourTutorialPopup") && look.phase == "Garage"; };
  for (const uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    Random dice(seed);
    // Each seed has to begin as a new player would, so the lessons are set back and the raid of
    // the seed before is wiped out while no game is running.
    Kill();
    PutInSave("TutorialProgress", "0");
    PutInSave("RaidSaveData", "null");
    Start();
    ASSERT_TRUE(Await(isTeaching));
    ASSERT_NO_FATAL_FAILURE(fumbleThrough(dice, TrainingStage::ReadyToAttack));
    ASSERT_TRUE(Bot(*player, PlayStyle::Careless).PlayLevel() && Await(isTeaching));
    ASSERT_NO_FATAL_FAILURE(fumbleThrough(dice, TrainingStage::UseSilverRefresh));
  }
}

// Nothing in the first lesson says that what lies on the grid can be moved again, so what the belt brings later must
// fit on the cells left free, however the first three were packed.
TEST_F(Raid, TheFirstLessonLeavesRoomForTheRestOfItsBelt) {
  // Finds the first belt item of a type, or of any type if the name is empty. It looks at the
  // screen anew for each call, so the answer takes the last drop into account.
  const auto beltItem = [this](std::string_view type) {
    const Look look = See();
    const auto found = std::ranges::find_if(look.items, [&](const Look::Item& item) {
      return item.place == "belt" && (type.empty() || item.type == type);
    });
    return found == look.items.end() ? std::optional<Look::Item>() : *found;
  };
  const auto cellAt = [this](int row, int col) {
    for (const Look::Cell& cell : See().cells)
      if (cell.row == row && cell.col == col) return CentreOf(cell.rect);
    // ASSERT needs a function that returns nothing, so a missing cell is noted as a failure and a
    // point is returned all the same.
    ADD_FAILURE() << "no cell " << row << "," << col;
    return Vec2{};
  };
  const auto drop = [&](const Look::Item& item, Vec2 at) {
    player->Drag({item.grab[0], item.grab[1]}, at);
    player->Wait(0.5F);
  };
  Start();
  ASSERT_TRUE(Await([](const Look& look) { return look.HasPopup("YourTutorialPopup") && look.phase == "Garage"; }));
  player->Wait(2);  // the belt rolls in
  // The middle row filled, so that no two free cells stand one above the other.
  for (const auto& [type, row, col] : {std::tuple{"Cannon", 1, 1}, {"MachineGun", 1, 3}, {"Toolbox", 0, 1}}) {
    const std::optional<Look::Item> item = beltItem(type);
    ASSERT_TRUE(item) << type;
    drop(*item, cellAt(row, col));
  }
  Use(Refresh);
  player->Wait(1);
  const Look afterRefresh = See();
  const auto gridGun = std::ranges::find_if(
      afterRefresh.items, [](const Look::Item& item) { return item.place == "grid" && item.type == "MachineGun"; });
  ASSERT_NE(gridGun, afterRefresh.items.end());
  ASSERT_TRUE(beltItem("MachineGun"));
  // The second gun goes onto the first to merge with it, and so needs no free cell of its own.
  drop(*beltItem("MachineGun"), {gridGun->grab[0], gridGun->grab[1]});

  // Whatever is left goes wherever all of its pieces find free cells.
  for (int tries = 0; tries < 6 && beltItem(""); ++tries) {
    const Look look = See();
    const Look::Item item = *beltItem("");
    std::set<std::array<int, 2>> taken;
    for (const Look::Item& placed : look.items) taken.insert(placed.cells.begin(), placed.cells.end());
    const auto isFree = [&](int row, int col) {
      return std::ranges::any_of(look.cells, [&](const Look::Cell& cell) {
        return cell.row == row && cell.col == col && !cell.locked && !taken.contains({row, col});
      });
    };
    for (const Look::Cell& cell : look.cells) {
      const std::array<int, 2> first = item.shape.front();
      // Pieces are given as x, y and cells as row, column, hence the crossed indices. The first
      // piece is laid on the candidate cell and the others are measured from it: with pieces {0,0}
      // and {0,1}, a candidate at row 1, column 2 also needs row 2, column 2.
      if (std::ranges::all_of(item.shape, [&](const std::array<int, 2>& piece) {
            return isFree(cell.row + piece[1] - first[1], cell.col + piece[0] - first[0]);
          })) {
        drop(item, CentreOf(cell.rect));
        // The look is out of date after a drop, so the next item is judged by a new one.
        break;
      }
    }
  }
  EXPECT_FALSE(beltItem("")) << ToJson(ToValue(See().items));
  EXPECT_TRUE(See().CanUse(Attack));
}

TEST_F(Raid, TheGarageLessonsFinishWhereverTheGameWasClosed) {
  Start();
  Bot bot(*player, PlayStyle::Careless);
  ASSERT_TRUE(bot.PlayGarage() && bot.PlayLevel());
  ASSERT_TRUE(Await([](const Look& look) { return look.HasPopup("YourTutorialPopup") && look.phase == "Garage"; }));
  EXPECT_FALSE(See().CanUse("RaidUIHandler.adRefreshEquipButton") ||
               See().CanUse("RaidUIHandler.randomDoubleSlotButton"));
  // Completing this stage by hand and restarting closes the game between two lessons.
  // MasterOrganization must then still be reached and finished by playing on.
  TutorialManager::Instance->CompleteStage(TrainingStage::UseSilverRefresh);
  Restart();
  Bot again(*player, PlayStyle::Careless);
  ASSERT_TRUE(again.PlayLevel());
  EXPECT_TRUE(
      player->WaitUntil([] { return TutorialManager::Instance->IsStageComplete(TrainingStage::MasterOrganization); }));
}

TEST_F(Raid, AWreckIsRepairedOnceAndTheSecondIsFinal) {
  ResumeInLevel();
  Wreck();
  // Breaking the advert off repairs nothing, but leaves the offer open: the same button is pressed
  // again below.
  Skip(Repair);
  EXPECT_EQ(See().train->health, 0);
  Watch(Repair);
  EXPECT_FALSE(TrainPlayer::Instance->IsDead());
  Wreck();
  // The second wreck leads to the reward panel with no second chance before it. The panel is still
  // open just after the press, so its name can be checked then.
  Use(Claim);
  EXPECT_TRUE(See().HasPopup("Lose"));
  ASSERT_TRUE(AwaitLobby());
  // Each wreck reports its own "lose", the repaired one included. The repair does not start the
  // level anew, so the level's name comes once.
  EXPECT_THAT(RaidEvents(), ElementsAre("Chapter1_Level1", "lose", "lose"));
}

TEST_F(Raid, AnAdvertSlotLastsThroughARepairedWreckAndEndsWithTheRaid) {
  ResumeInLevel();
  EquipmentProgressionSystem& equipment = EquipmentSystem();
  equipment.UnlockAdSlotTemporary(0);
  ItemProgress& spare = *equipment.GetAllOwnedItems().front();
  // Slots are numbered from 0 with the base slots first, so kBaseSlots is the index of the first
  // advert slot, the one that was unlocked as number 0.
  ASSERT_TRUE(equipment.EquipItemAtSlot(spare, EquipmentProgressionSystem::kBaseSlots));
  Wreck();
  Watch(Repair);
  EXPECT_TRUE(equipment.IsAdSlotUnlocked(0));
  EXPECT_EQ(equipment.GetItemAtSlot(EquipmentProgressionSystem::kBaseSlots), &spare);

  Wreck();
  Use(Claim);
  ASSERT_TRUE(AwaitLobby());
  EXPECT_FALSE(equipment.IsAdSlotUnlocked(0));
  EXPECT_EQ(equipment.GetItemAtSlot(EquipmentProgressionSystem::kBaseSlots), nullptr);
}

TEST_F(Raid, TheCountdownDecidesButNeverAgainstAnAdvertThatIsPlaying) {
  ResumeInLevel();
  Wreck();
  ASSERT_TRUE(AwaitPopup("SecondChance"));
  // The offer stands for ten seconds: it is still there after 10 and has given way to the loss by
  // 10.4. The list of popups is compared as a whole, so the one must replace the other and not lie
  // on top of it.
  player->Wait(10);
  EXPECT_THAT(See().popups, ElementsAre("SecondChance"));
  player->Wait(0.4F);
  EXPECT_THAT(See().popups, ElementsAre("Lose"));

  ResumeInLevel();
  Wreck();
  ASSERT_TRUE(AwaitPopup("SecondChance"));
  // The advert begins with a tenth of a second left and lasts longer than that, so the repair
  // comes through only if the countdown does not decide meanwhile.
  player->Wait(9.9F);
  Watch(Repair);
  EXPECT_THAT(See().popups, IsEmpty());
  EXPECT_FALSE(TrainPlayer::Instance->IsDead());
}

TEST_F(Raid, ALevelWonByAWreckIsWonOnceItIsRepaired) {
  ResumeInLevel();
  Wreck();
  // The victory arrives while the train is a wreck and the repair is still on offer. It must be
  // kept until the repair and then count, which level 2 in the garage shows.
  GlobalEvents::RaiseLevelVictory();
  Watch(Repair);
  EXPECT_TRUE(Await([](const Look& look) { return look.level == 2 && look.CanUse(Attack); }, 10));
}

TEST_F(Raid, AWonLevelCountsInTheChapterWhateverBecomesOfTheRaid) {
  // Index 1 is the second level, so this win makes the best progress 2. The raid is then cut off
  // and declined, so the 2 / 5 in the lobby must have been saved before the raid ended.
  ResumeInLevel(1);
  GlobalEvents::RaiseLevelVictory();
  ASSERT_TRUE(Await([](const Look& look) { return look.level == 3 && look.CanUse(Attack); }, 10));
  Start();  // a sudden death in the garage
  Use("RaidStateLoaderPopup.cancelButton");
  EXPECT_EQ(ChapterManager::Instance->Loader().GetCurrentChapterData()->BestProgress(), 2);
  EXPECT_TRUE(See().Shows("2 / 5"));
}

TEST_F(Raid, AVictoryCountsOnlyInALevelAndOnlyOnce) {
  Resume(R"({"currentLevelIndex": 4})");
  // The raid is still in the garage, so this victory must do nothing. The second falls within the
  // level and counts; the third comes with the Win popup already open and must not be reported
  // again.
  GlobalEvents::RaiseLevelVictory();
  EXPECT_THAT(See().popups, IsEmpty());
  Use(Attack);
  player->Wait(4);
  GlobalEvents::RaiseLevelVictory();
  ASSERT_TRUE(AwaitPopup("Win"));
  GlobalEvents::RaiseLevelVictory();
  EXPECT_THAT(RaidEvents(), ElementsAre("Chapter1_Level5", "win", "chapter 1"));
}

TEST_F(Raid, LeavingCancelsAllThatTheRaidWasWaitingFor) {
  ResumeInLevel();
  Wreck();
  Use(Pause);
  Use("PausePopup.exitButton");
  // Longer than the ten seconds of the second chance, so a countdown left running would have
  // opened its Lose popup in the lobby by now.
  player->Wait(15);
  // Losing the focus makes the game save, so that the file read below is up to date.
  player->Blur();
  EXPECT_EQ(See().state, "BattleState");
  EXPECT_THAT(See().popups, IsEmpty());
  EXPECT_EQ(See().timeScale, 1);
  EXPECT_TRUE(SavedFile()["RaidSaveData"].IsNull());
}

TEST_F(Raid, TheFirstChapterCanBeLeftOnlyOnceItHasBeenWon) {
  Start();
  ASSERT_TRUE(Bot(*player, PlayStyle::Careless).PlayGarage());
  ASSERT_TRUE(Await([](const Look& look) { return look.phase == "Level" && look.CanUse(Pause); }));
  for (const bool won : {false, true}) {
    // Stands in for having won the chapter. The exit must then be there the next time the pause
    // popup opens, within the same level.
    if (won) TutorialManager::Instance->CompleteStage(TrainingStage::Chapter2Unlock);
    Use(Pause);
    // Without this wait, a button that cannot be used might only mean that the popup is too new to
    // take taps.
    player->Wait(TapGrace::Length);
    EXPECT_EQ(See().CanUse("PausePopup.exitButton"), won);
    Use("PausePopup.resumeButton");
  }
  EXPECT_EQ(See().state, "RaidState");
}

using LeftRaid = GarageTest;

TEST_F(LeftRaid, ItsItemsStayStillInTheNextGarage) {
  const auto shield = [this] { return See().train->shield; };
  // This item leaves a trace that is easy to read, since it charges the shield while a level runs.
  // Any charge in the next garage means that an item is working where all should be still.
  StartInGarage({.grid = {{ItemType::ReactoPulse, {0, 1}}}});
  Use(Attack);
  ASSERT_TRUE(player->WaitUntil([&] { return shield() > 0; }, 20)) << "the pulse charges the shield in a level";
  Use(Pause);
  Use("PausePopup.exitButton");
  Use("MenuButtonHandler.startRaidButton");
  ASSERT_TRUE(Await([](const Look& look) { return look.CanUse(Attack); }));
  // The belt is filled by hand, so that the new raid surely has the same item to put in the same
  // place.
  FillBelt({{ItemType::ReactoPulse}});
  Drag(BeltItem(0), Cell{0, 1});
  ASSERT_EQ(GridItems().size(), 1);
  player->Wait(5);
  EXPECT_EQ(shield(), 0);
}

TEST_F(Raid, ADoubledRewardIsPaidOnceEvenIfTheGameClosesAsItFlies) {
  // Gives the coins gained by one lost raid after a restart. The balance is read once the raid has
  // been resumed, so the gains of earlier rounds do not count.
  const auto coinsFrom = [this](const std::function<void()>& claim) {
    ResumeInLevel();
    const int before = Balance(CurrencyType::Coin);
    Wreck();
    Use("SecondChancePopup.skipButton");
    claim();
    Restart();
    return Balance(CurrencyType::Coin) - before;
  };
  // The measure for the other two: the advert for doubling is broken off, the plain reward is
  // claimed and its coins have time to land.
  const int plain = coinsFrom([this] {
    Skip("RewardPanelPopup.doubleButton");
    Use(Claim);
    player->Blur();
    player->Wait(5);
  });
  EXPECT_GT(plain, 0);
  // The restart follows the press at once, while the coins are still on their way.
  EXPECT_EQ(coinsFrom([this] { Use(Claim); }), plain);
  // No Claim follows here, as the watched advert pays out by itself. Paying again at the restart
  // would show as more than twice the plain sum.
  EXPECT_EQ(coinsFrom([this] { Watch("RewardPanelPopup.doubleButton"); }), 2 * plain);
}

TEST_F(Raid, EachGarageAdvertPaysUpToItsLimitAndNothingIfSkipped) {
  constexpr std::string_view Block = "RaidUIHandler.randomDoubleSlotButton";
  constexpr std::string_view Gear = "RaidUIHandler.adRefreshEquipButton";
  constexpr std::string_view Coins = "InsufficientRaidCoinPopup.claimButton";
  Resume();
  // Each advert is broken off once and the coin popup given up. A single comparison then shows
  // that no item, cell or coin has changed, not even by the refresh that could not be paid for.
  const std::string before = Standing();
  Skip(Block);
  Skip(Gear);
  Use(Refresh);
  Skip(Coins);
  Use("InsufficientRaidCoinPopup.giveUpButton");
  EXPECT_EQ(Standing(), before);

  Watch(Gear);
  EXPECT_THAT(See().items, testing::Contains(testing::Field(&Look::Item::level, 2)));
  const size_t onBelt = See().items.size();
  for (int advert = 0; advert < 3; ++advert) Watch(Block);
  EXPECT_EQ(See().items.size(), onBelt + 3);
  // One advert for gear and three for blocks are all that a raid allows, after which the buttons
  // are gone and not merely disabled.
  EXPECT_FALSE(See().FindControl(Gear) != nullptr || See().FindControl(Block) != nullptr);

  for (int remains = 5; remains > 0; --remains) {
    // 14 is too few for a refresh, so each press brings up the popup that gives coins. Setting it
    // anew each round also keeps the sums apart: an advert leaves 44, 54 or 64.
    CurrenciesController::Instance->SetAmount(CurrencyType::RaidCoin, 14);
    Use(Refresh);
    EXPECT_TRUE(See().Shows(fmt::format("Remains {}", remains)));
    Watch(Coins);
    EXPECT_THAT(Balance(CurrencyType::RaidCoin) - 14, testing::AnyOf(30, 40, 50));
  }
  // The limits belong to the saved raid. After a sudden death an empty wallet no longer brings up
  // the coin popup, and the block button stays away.
  Continue();
  CurrenciesController::Instance->SetAmount(CurrencyType::RaidCoin, 0);
  Use(Refresh);
  EXPECT_THAT(See().popups, IsEmpty());
  EXPECT_EQ(See().FindControl(Block), nullptr);
}

TEST_F(Raid, AKilledRaidComesBackAsItWas) {
  // With only 100 experience to the next level, playing one level earns a card, so that the
  // comparison covers cards too.
  Resume(R"({"xpForNextLevel": 100, "raidCurrency": 45})");
  Bot bot(*player, PlayStyle::Careful);
  ASSERT_TRUE(bot.PlayGarage() && bot.PlayLevel());
  ASSERT_TRUE(bot.Await([](const Look& look) { return look.CanUse(Attack); }));
  ASSERT_THAT(CardManager::Instance->Inventory().OwnedCardIDs(), testing::Not(IsEmpty()));
  const std::string inGarage = Standing();
  Continue();
  EXPECT_EQ(Standing(), inGarage);

  ASSERT_TRUE(Bot(*player, PlayStyle::Careful).PlayGarage());
  ASSERT_TRUE(AwaitPopup("MissionStart"));
  const std::string atDeparture = Standing();
  // Eight seconds into the level things have changed, but the level begins again after a death, so
  // the standing must be that of the departure.
  player->Wait(8);
  // Continue would wait on after the level has opened and let it run before the standing is
  // compared.
  Start();
  Use("RaidStateLoaderPopup.continueButton");
  ASSERT_TRUE(AwaitPopup("MissionStart"));
  EXPECT_EQ(Standing(), atDeparture);
}

TEST_F(Raid, ClosedWhileTheLevelIsBeingBuiltItComesBackInTheGarage) {
  Resume();
  Use(Attack);
  player->Wait(0.4F);  // the cover is sliding in, and the level half built beneath it
  Continue();
  // Attack is the sign of the garage. Continue alone proves nothing here, since its pause button
  // works in a level too.
  EXPECT_TRUE(See().CanUse(Attack));
}

TEST_F(Raid, AnAbandonedRaidIsGoneAndTheNextBeginsAfresh) {
  Resume(R"({"currentLevelIndex": 3, "raidCurrency": 45})");
  Start();
  Use("RaidStateLoaderPopup.cancelButton");
  GlobalEvents::RaiseLevelVictory();
  EXPECT_THAT(See().popups, IsEmpty()) << "there is nothing to win in the lobby";
  Use("MenuButtonHandler.startRaidButton");
  EXPECT_EQ(See().level, 1);
  // Level 1 and 15 coins are a new raid's own, so neither the fourth level nor the 45 coins have
  // come over from the abandoned one.
  EXPECT_EQ(Balance(CurrencyType::RaidCoin), 15);
}

TEST_F(Raid, AFinishedRaidIsOverAndPaidOnceWhereverTheGameDies) {
  const auto isOffered = [this] {
    // The offer needs a moment to open, and before that its absence would mean nothing.
    player->Wait(1);
    return See().FindControl("RaidStateLoaderPopup.continueButton") != nullptr;
  };
  // Won in the chapter's last level, or lost in its first; then the player does this, and the game dies.
  const auto gainedBy = [&](bool won, const std::function<void()>& then) {
    Kill();
    std::filesystem::remove(dataFolder / std::string(SaveController::SaveFileName));  // each draws the same rewards
    ResumeInLevel(won ? 4 : 0);
    if (won) TutorialManager::Instance->ResetStage(TrainingStage::Chapter2Unlock);  // the first win of all
    const std::pair before{Balance(CurrencyType::Coin), Fragments()};
    EXPECT_TRUE(AwaitPopup("MissionStart"));
    if (won) {
      GlobalEvents::RaiseLevelVictory();
    } else {
      Wreck();
      Use("SecondChancePopup.skipButton");
    }
    EXPECT_TRUE(AwaitPopup(won ? "Win" : "Lose"));
    then();
    Start();

    EXPECT_FALSE(isOffered());
    return std::pair{Balance(CurrencyType::Coin) - before.first, Fragments() - before.second};
  };
  for (const bool won : {false, true}) {
    SCOPED_TRACE(won ? "won" : "lost");
    // The calm ending is the measure: claimed, landed and quit in good order. Dying at the panel
    // before any press must bring the same, so the reward cannot depend on the claim being
    // reached.
    const auto calmly = gainedBy(won, [this] {
      Use(Claim);
      player->Wait(5);
      player->Quit();
    });
    EXPECT_GT(calmly.first, 0);
    EXPECT_GT(calmly.second, 0);
    EXPECT_EQ(gainedBy(won, [] {}), calmly) << "at the panel";
    EXPECT_EQ(gainedBy(won, [this] { Use(Claim); }), calmly) << "as the rewards fly";
  }

  struct Moment {
    std::string_view name;
    std::function<void()> reach;
    // Whether a raid is left to go on with after the game has died there. Only a repaired one is;
    // at the second chance it already counts as over, though the player has not chosen yet.
    bool isRaidLeft = false;
  };
  const std::vector<Moment> moments{
      {"at the second chance",
       [this] {
         Wreck();
         EXPECT_TRUE(AwaitPopup("SecondChance"));
       }},
      {"having been repaired",
       [this] {
         Wreck();
         Watch(Repair);
         EXPECT_FALSE(TrainPlayer::Instance->IsDead());
       },
       true},
      {"having left by the pause",
       [this] {
         Use(Pause);
         Use("PausePopup.exitButton");
         EXPECT_TRUE(AwaitLobby());
       }},
      {"having abandoned it",
       [this] {
         Start();
         Use("RaidStateLoaderPopup.cancelButton");
       }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    ResumeInLevel();
    moment.reach();
    Start();
    EXPECT_EQ(isOffered(), moment.isRaidLeft);
  }
}

TEST_F(Raid, WhatAGarageAdvertBuysIsKeptIfTheGameDiesThen) {
  // The record gives the belt three items, the first of them locked behind an advert, so the test
  // need not wait for the draw to bring one.
  Resume(R"({"beltSaveDataList": [{"itemType": 1, "adLocked": true}, {"itemType": 1}, {"itemType": 1}]})");
  const auto locked = [this] { return std::ranges::count_if(See().items, &Look::Item::adLocked); };
  ASSERT_EQ(locked(), 1);
  const std::vector<Look::Item> items = See().items;
  const PixelPoint grab = std::ranges::find_if(items, &Look::Item::adLocked)->grab;
  // The locked item is itself what opens the advert. It is tapped by its place and not by a
  // button's name, so the steps of Watch are written out.
  player->Tap(Vec2(grab[0], grab[1]));
  WatchAdvert();
  DeclineOffers();
  EXPECT_EQ(locked(), 0);
  Continue();  // a sudden death, and back to the garage
  EXPECT_EQ(locked(), 0) << "the unlocked item";

  Watch("RaidUIHandler.adRefreshEquipButton");
  const std::string redrawn = Standing();
  Continue();
  EXPECT_EQ(Standing(), redrawn) << "the belt redrawn";
}

TEST_F(Raid, ADamagedRecordStillGivesARaidToPlay) {
  for (
      const char* damage : {
          R"({"raidPhase": 2})",
          R"({"raidPhase": -7, "currentLevelIndex": 99, "raidCurrency": -5, "doubleAdsUsed": -2000000000})",
          R"({"playerHealth": 1e300, "playerHealthOwed": -1e300, "playerLevel": -1, "xpForNextLevel": 0, "ownedCardIDs": ["", "joker"]})",
          R"({"playerHealth": -1})",
          R"({"inventorySaveDataList": [{"itemType": 77}, {"itemType": 1, "mergeLevel": 900, "position": {"x": 1e30, "y": 0}}],
               "beltSaveDataList": [{"itemType": 404}, {"itemType": 1, "mergeLevel": -3}], "beltTutorialOffset": 2147483647})",
      }) {
    SCOPED_TRACE(damage);
    // The damage goes over the plain record, so the other fields stay sound and a failure points
    // to the ones in the trace. The raid need not be the one recorded, only one whose garage and
    // level can be played.
    Resume(damage);
    EXPECT_GE(Balance(CurrencyType::RaidCoin), 0);
    Bot bot(*player, PlayStyle::Careless);
    EXPECT_TRUE(bot.PlayGarage() && bot.PlayLevel());
  }
}

}  // namespace
}  // namespace cinder
