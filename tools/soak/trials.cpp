/*
 * Runs the soak's trials on games whose folders are wiped and prepared first. `ErrorWatch`
 * collects the log while a trial runs, and `Check` turns the first error into a failure. The kill
 * trial lives each scenario three times from the same save and seed: dying at the mark, playing to
 * the end, and dying at a random frame. It then compares what the next launch finds. The other
 * trials let a monkey or a bot loose on one game or on many, and the raid trial measures what
 * stays in memory.
 */
#include "soak/trials.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "bot/bot.h"
#include "engine/content/json.h"
#include "game/chapters/chapter_manager.h"
#include "game/core/save/save_controller.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/items/progression/item_progress.h"
#include "platform/files.h"
#include "playtest/prepared_save.h"
#include "soak/save_mutator.h"

namespace cinder {
namespace {

constexpr std::string_view Riches =
    R"({"coin": 90000, "premium": 9000, "adTicket": 3, "energy": 9000, "megaChestTicket": 20})";
constexpr std::string_view StartRaid = "MenuButtonHandler.startRaidButton";

/// Keeps the log quiet, and remembers its first error.
class ErrorWatch {
 public:
  // The sink captures `this`, so the object must stay where it is, and must outlive the game whose
  // lines it hears; trials declare it ahead of their driver or monkey. The sink that was there
  // before is kept, to be put back at the end.
  ErrorWatch()
      : _before(Log::Redirect([this](Severity severity, std::string_view line) {
          if (severity == Severity::Error && _first.empty()) _first = line;
        })) {}
  ErrorWatch(const ErrorWatch&) = delete;
  ErrorWatch& operator=(const ErrorWatch&) = delete;
  ~ErrorWatch() { Log::Redirect(std::move(_before)); }

  // The sink only remembers, and the throw waits for this call, so that no exception passes
  // through the code that was logging.
  void Check(const Driver& driver) const {
    if (!_first.empty()) throw SoakFailure("the error line \"" + _first + "\"", driver.TakeLook());
  }

 private:
  std::string _first;
  Log::Sink _before;
};

std::string SavePath(const std::string& folder) { return fmt::format("{}/{}", folder, SaveController::SaveFileName); }

/// Options for a game that finds nothing in its folder but `save`, if that.
Driver::Options Prepared(const std::string& folder, uint64_t seed, std::optional<std::string_view> save) {
  bool isReady = static_cast<bool>(platform::CreateFolders(folder));
  for (const std::string& file : platform::ListFiles(folder).value_or(std::vector<std::string>())) {
    // After one failure nothing more is removed, and the flag stays false until the throw below.
    isReady = isReady && platform::RemoveFile(fmt::format("{}/{}", folder, file));
  }
  // The folder has just been emptied, so appending creates the file, and it holds `save` and
  // nothing else.
  if (!isReady || (save && !platform::AppendToFile(SavePath(folder), *save)))
    throw SoakFailure("cannot write to " + folder);
  Driver::Options options;
  options.host.dataFolder = folder;
  options.seed = seed;
  return options;
}

/// The same for a player who is through the tutorial, and can afford everything.
Driver::Options PreparedRich(const std::string& folder, uint64_t seed) {
  // `Prepared` has to come first: it wipes the folder, so `PreparedSave` finds no file and begins
  // with a new player's records.
  Driver::Options options = Prepared(folder, seed, std::nullopt);
  PreparedSave(folder).SkipTutorial().Put("CurrenciesData", ParseJson(Riches)).Write();
  return options;
}

/// Every screen has been visited, and a raid is waiting in its second garage.
std::string WellPlayedSave(const std::string& folder, uint64_t seed) {
  {
    Monkey monkey(PreparedRich(folder, seed));
    for (int action = 0; action < 600; ++action) monkey.Act();
    monkey.ProveThereIsAWayOn();
    Driver& driver = monkey.Player();
    Bot bot(driver, PlayStyle::Careful, seed);
    // Each step runs only if the one before it worked, and the outcome is not checked: the save is
    // taken from wherever the game has got to.
    if (bot.Use("MenuButtonHandler.battleButton") && bot.Use(StartRaid) && bot.PlayGarage()) bot.PlayLevel();
    // The game is quit, and destroyed with this block, before its file is read below.
    driver.Quit();
  }
  return platform::ReadFile(SavePath(folder)).value_or("");
}

/// What a launch finds of the player's.
struct Belongings {
  std::map<std::string, int> wallet;
  std::map<std::string, int> fragments;
  int replays = 0;  // of the selected chapter, today
  bool offersRaid = false;

  bool operator==(const Belongings&) const = default;
  std::string Describe() const {
    return fmt::format("wallet {}, fragments {}, {} replays, {}", ToJson(ToValue(wallet)), ToJson(ToValue(fragments)),
                       replays, offersRaid ? "a raid to continue" : "no raid");
  }
};

Belongings LookInto(Driver& driver) {
  const Look look = driver.TakeLook();
  Belongings belongings{.wallet = look.wallet.value_or(std::map<std::string, int>()),
                        .offersRaid = look.CanUse("RaidStateLoaderPopup.continueButton")};
  // The manager belongs to the running game, so `driver` must still be alive here.
  const ChapterManager& chapters = *ChapterManager::Instance;
  belongings.replays = chapters.GetReplayTimesLeft(chapters.GetSelectedChapterIndex());
  belongings.wallet.erase("RaidCoin");  // a raid's own, set afresh when the next begins
  for (const ItemProgress* item :
       Content::Load<EquipmentProgressionSystem>("items/equipment/progression").GetAllOwnedItems()) {
    // Zeroes are left out, so that an item with no fragments compares equal to one that is not
    // listed at all.
    if (item->CurrentFragments() != 0)
      belongings.fragments[std::string(NameOf(item->Type()))] = item->CurrentFragments();
  }
  return belongings;
}

/// Its chapter has been won before.
constexpr std::string_view StartingAReplay = "starting a replay";

/// Plays up to a moment, calls `mark`, and plays on through a claim, a raid's start or a raid's end.
using Scenario = std::function<void(Driver&, Bot&, const std::function<void()>& mark)>;

void Expect(bool isDone, const Driver& driver, std::string_view what) {
  if (!isDone) throw SoakFailure(what, driver.TakeLook());
}

// Each scenario starts at a launch that offers a raid to continue. What comes before `mark` is
// preparation; a death can fall only on what comes after it. A step wrapped in `Expect` must work,
// or the trial fails.
const std::vector<std::pair<std::string_view, Scenario>>& Scenarios() {
  static const std::vector<std::pair<std::string_view, Scenario>> scenarios{
      {"a raid's last level",
       [](Driver& driver, Bot& bot, const std::function<void()>& mark) {
         Expect(bot.Use("RaidStateLoaderPopup.continueButton") && bot.PlayGarage(), driver, "no level to play");
         mark();
         bot.PlayLevel();
         // Whether the level is won or lost is not known beforehand, so these steps are tried
         // without `Expect`, and a popup that does not come is no failure.
         if (bot.Await([](const Look& look) { return look.HasPopup("SecondChance"); }, 1))
           bot.Use("SecondChancePopup.skipButton");
         bot.Use("RewardPanelPopup.claimButton");
         bot.Await([](const Look& look) { return look.state == "BattleState"; });
       }},
      {"leaving a level by the pause",
       [](Driver& driver, Bot& bot, const std::function<void()>& mark) {
         Expect(bot.Use("RaidStateLoaderPopup.continueButton") && bot.PlayGarage(), driver, "no level to play");
         mark();
         Expect(bot.Use("RaidUIHandler.pauseButton") && bot.Use("PausePopup.exitButton"), driver, "no way out");
       }},
      {"abandoning a raid",
       [](Driver& driver, Bot& bot, const std::function<void()>& mark) {
         // The mark comes first because the cancelling is itself under test; the scenarios below
         // cancel before their mark, so for them the lost raid belongs to the state before.
         mark();
         Expect(bot.Use("RaidStateLoaderPopup.cancelButton"), driver, "no raid to abandon");
       }},
      {StartingAReplay,
       [](Driver& driver, Bot& bot, const std::function<void()>& mark) {
         Expect(bot.Use("RaidStateLoaderPopup.cancelButton"), driver, "no raid to abandon");
         driver.Wait(1);
         mark();
         Expect(bot.Use(StartRaid) &&
                    bot.Await([](const Look& look) { return look.CanUse("RaidUIHandler.attackButton"); }),
                driver, "no garage");
       }},
      {"an idle pack",
       [](Driver& driver, Bot& bot, const std::function<void()>& mark) {
         Expect(bot.Use("RaidStateLoaderPopup.cancelButton"), driver, "no raid to abandon");
         driver.Wait(1);
         mark();
         Expect(bot.Use("IdlePackController.packButton") && bot.Use("ChestRewardPopup.claimButton"), driver,
                "no idle pack");
       }},
      {"a chest from the shop",
       [](Driver& driver, Bot& bot, const std::function<void()>& mark) {
         Expect(bot.Use("RaidStateLoaderPopup.cancelButton"), driver, "no raid to abandon");
         driver.Wait(1);
         Expect(bot.Use("MenuButtonHandler.shopButton"), driver, "no shop");
         // Scrolls down by a quarter of the screen at a time until the button can be used. After
         // five drags it gives up, and the `Expect` below reports it.
         for (int drags = 0; drags < 5 && !driver.TakeLook().CanUse("ChestSection.freeButton"); ++drags) {
           const Vec2 middle = Screen::Size() / 2.F;
           driver.Drag(middle, middle - Vec2{0, Screen::Size().y / 4});
           driver.Wait(1);
         }
         mark();
         Expect(bot.Use("ChestSection.freeButton") && bot.Use("ChestRewardPopup.claimButton"), driver, "no chest");
       }},
  };
  return scenarios;
}

/// Plays in a process of its own, which is killed where it stands, as a phone kills a game: nothing is unwound, no
/// destructor runs and no write is waited for. `play` kills it at the moment it chooses.
void DiesPlaying(const std::function<void()>& play, std::string_view what) {
  // The child gets a copy of all memory, so it sees the options and the scenario as they are here,
  // but nothing it changes comes back: frames it counts and errors it logs are lost with it.
  const pid_t child = fork();
  if (child == 0) {
    try {
      play();
    } catch (...) {
      // `_exit` skips the exit handlers and the flushing of buffers copied from the parent, and
      // keeps the child from returning into the trial's own loop. Code 2 is not a signal, so the
      // parent reports a failure.
      _exit(2);
    }
    kill(getpid(), SIGKILL);  // it outlived the scenario, and dies all the same
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Death by SIGKILL is the only ending accepted; a crash by another signal fails as well. The
  // look is empty because the child's screen died with it.
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    throw SoakFailure(fmt::format("{} did not play through to its death", what), Look());
  }
}

}  // namespace

void KillAsRewardsAreClaimed(const std::string& folder, uint64_t seed, int kills) {
  constexpr int CalmFrames = 180;  // after the scenario, for everything to land
  const ErrorWatch errors;
  Random dice(seed);
  for (int death = 0; death < kills; ++death) {
    const auto& picked = dice.Pick(Scenarios());
    const std::string_view name = picked.first;
    const Scenario& scenario = picked.second;
    // All the lives of one round share this seed, so that they differ in the moment of death and
    // not in the game's own chances.
    const uint64_t game = dice.Next();
    int framesSinceMark = 0;
    // Lives through the scenario, dying that many frames after its mark, and answers with what the next launch finds.
    const auto liveThrough = [&](std::optional<int> deathAfter) {
      Driver::Options options = PreparedRich(folder, game);
      PreparedSave save(folder);
      save.Put("RaidSaveData", ParseJson(R"({"saved": true, "raidPhase": 0, "playerHealth": 325, "playerLevel": 1,
                                           "xpForNextLevel": 100, "raidCurrency": 200, "currentLevelIndex": 4})"));
      if (name == StartingAReplay) {
        save.Put("ChapterSaveData", ParseJson(R"({"chapterStates": [{"chapterNumber": 1, "isUnlocked": true,
                                                                    "bestProgress": 5, "replayTimesLeft": 5}]})"));
      }
      save.Write();
      bool isMarked = false;
      framesSinceMark = 0;
      options.afterFrame = [&](Driver& /*driver*/, double /*logicMs*/) {
        // The check comes before the count: with 0 the game dies at the end of the first frame
        // after the mark, and with 2 at the end of the third. Without a `deathAfter` the frames
        // are only counted.
        if (isMarked && deathAfter && framesSinceMark == *deathAfter) kill(getpid(), SIGKILL);
        framesSinceMark += isMarked ? 1 : 0;
      };
      const auto play = [&] {
        Driver driver(options);
        Bot bot(driver, PlayStyle::Careful, game);
        driver.Wait(1);
        scenario(driver, bot, [&] { isMarked = true; });
        driver.Wait(static_cast<float>(CalmFrames) / 60);
        // Only the calm life quits in order; a doomed one that gets this far is killed by
        // `DiesPlaying`.
        if (!deathAfter) driver.Quit();
      };
      if (!deathAfter) {
        play();
      } else {
        DiesPlaying(play, name);
      }
      Driver::Options again = options;
      // Without this the calm life's callback, already marked, would go on counting through the
      // second launch and make `lasted` too long.
      again.afterFrame = nullptr;
      Driver driver(again);
      driver.Wait(1);
      // Errors from a killed child stayed in its own copy of the watch, so this sees those of the
      // calm life and of each launch that follows.
      errors.Check(driver);
      return LookInto(driver);
    };
    const Belongings before = liveThrough(0);
    const Belongings calmly = liveThrough(std::nullopt);
    // This must be read between the calm life and the next one, which sets the counter back to
    // zero.
    const int lasted = framesSinceMark;
    // Half of the deaths come near the end, where the rewards are given and fly.
    constexpr int NearTheEnd = CalmFrames + 420;
    // With `lasted` at 1000 the second choice falls within the last 600 frames, from about 400 on;
    // with 300 the subtraction can go below zero, and is held at the mark.
    const int deathAfter =
        dice.Chance(0.5F) ? dice.Range(0, lasted + 1) : std::max(lasted - dice.Range(0, NearTheEnd), 0);
    const Belongings found = liveThrough(deathAfter);
    // The belongings are compared whole. If a claim takes coins from 100 to 150, then 100 and 150
    // both pass and 120 fails; so does 150 with the raid still on offer, if the calm life ended
    // without one.
    if (found != before && found != calmly) {
      throw SoakFailure(fmt::format("killed {} of {} frames into {}, the game came back with {}, where it had {} "
                                    "before and would have had {}",
                                    deathAfter, lasted, name, found.Describe(), before.Describe(), calmly.Describe()),
                        Look());
    }
  }
}

void LetTheMonkeyPlay(const std::string& folder, uint64_t seed, int actions) {
  constexpr int ActionsBetweenProofs = 700;
  const std::array sizes{Vec2i{720, 1280}, Vec2i{720, 1600}, Vec2i{960, 1280}};
  Driver::Options options = seed % 2 == 0 ? PreparedRich(folder, seed) : Prepared(folder, seed, std::nullopt);
  // Parity picks the start and the remainder by 3 the screen, so six seeds in a row cover every
  // pairing: 7 is a new game at 720 by 1600.
  options.screenSize = sizes[seed % sizes.size()];
  const ErrorWatch errors;
  Monkey monkey(options);
  for (int left = actions; left > 0; --left) {
    monkey.Act();
    // `left` counts down, so the last proof follows the very last action: 1500 actions are proved
    // after the 100th, the 800th and the 1500th.
    if (left % ActionsBetweenProofs == 1) monkey.ProveThereIsAWayOn();
    errors.Check(monkey.Player());
  }
}

void BootMutatedSaves(const std::string& folder, uint64_t seed, int saves) {
  constexpr int ActionsEach = 40;
  // Damaged saves may well log errors, so `Check` is not called here; the watch only keeps the log
  // quiet. A round fails by what the monkey throws.
  const ErrorWatch expectedErrors;
  const std::string original = WellPlayedSave(folder, seed);
  Random dice(seed);
  for (int save = 0; save < saves; ++save) {
    const std::string damaged = MutatedSave(original, dice);
    // Each monkey is destroyed at the end of its round, before `Prepared` wipes the folder for the
    // next.
    Monkey monkey(Prepared(folder, dice.Next(), damaged));
    monkey.Player().Wait(0.5F);
    for (int action = 0; action < ActionsEach; ++action) monkey.Act();
    monkey.ProveThereIsAWayOn();
  }
}

std::vector<Holdings> PlayRaidsInOneRun(const std::string& folder, uint64_t seed, int raids) {
  const ErrorWatch errors;
  // One driver serves all the raids, so whatever a raid leaves behind adds up and shows in the
  // later numbers.
  Driver driver(PreparedRich(folder, seed));
  Bot bot(driver, PlayStyle::Careful, seed);
  std::vector<Holdings> holdings;
  // Room is made up front, so that the list does not grow on the heap that is being measured.
  holdings.reserve(static_cast<size_t>(raids));
  for (int raid = 0; raid < raids; ++raid) {
    // Only a stuck raid fails; any other end will do.
    if (!bot.Use(StartRaid) || bot.PlayRaid().end == RaidEnd::Stuck)
      throw SoakFailure("a raid could not be played", driver.TakeLook());
    driver.MoveClock(TimeSpan::FromDays(1));
    driver.Wait(5);
    // Every measurement is taken at the same resting place, with the popups closed and the start
    // button usable, so that the raids can be compared. The result is not checked: if the wait
    // runs out, the numbers are taken all the same.
    bot.Await([](const Look& look) { return look.popups.empty() && look.CanUse(StartRaid); });
    driver.Wait(2);
    errors.Check(driver);
    // `uordblks` is the number of bytes malloc has handed out and not had back.
    holdings.push_back({Scene::Get().ObjectCount(), SignalBase::LivingSubscriptions(), mallinfo2().uordblks});
  }
  return holdings;
}

}  // namespace cinder
