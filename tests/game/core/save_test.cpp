/*
 * Checks that progress survives sudden kills, damaged files and failing writes. Start() kills a
 * running game without saving and launches another on the same folder, so a value loaded
 * afterwards must have come from the disk. Tests prepare the folder or damage its files, start the
 * game, then look at what it loaded, logged and left behind: the save itself, the previous save,
 * numbered copies of unreadable files and the draft of a write. The last test leaves the game out
 * and kills a separate process while it saves.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "game/core/core_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Saving = CoreTest;

TEST_F(Saving, OnlyWhatReachedTheDiskSurvivesASuddenDeath) {
  Start();
  EXPECT_TRUE(OnDisk()["Init"].AsBool());
  Save().SaveData("early", 1);
  // Flushing writes all records gathered so far, so "early" reaches the disk along with this one.
  // "late" comes after it and is lost when Start() kills the game.
  Save().SaveData("flushed", std::vector<std::string>{"a", ""}, Flush::Now);
  Save().SaveData("late", 3);

  Start();
  EXPECT_EQ(Save().LoadData("early", 0), 1);
  EXPECT_THAT(Save().LoadData<std::vector<std::string>>("flushed"), ElementsAre("a", ""));
  EXPECT_EQ(Save().LoadData("late", -1), -1);
}

TEST_F(Saving, TheAutosaveCountsGameTimeAndLosingFocusSavesEvenWhilePaused) {
  Start();
  Wallet().SetAmount(CurrencyType::Coin, 5, false);
  // The autosave is due after 120: nothing may be on disk at 119, and it must be there at 121.
  player->Wait(119);
  EXPECT_TRUE(OnDisk()["CurrenciesData"].IsNull());
  player->Wait(2);
  EXPECT_EQ(OnDisk()["CurrenciesData"]["coin"].AsInteger(), 5);

  Wallet().SetAmount(CurrencyType::Coin, 6, false);
  // With the time scale at 0 game time stands still, so 130 of waiting brings no autosave. The
  // loss of focus must save regardless.
  Time::SetScale(0);
  player->Wait(130);
  EXPECT_EQ(OnDisk()["CurrenciesData"]["coin"].AsInteger(), 5);
  player->Blur();
  EXPECT_EQ(OnDisk()["CurrenciesData"]["coin"].AsInteger(), 6);
}

TEST_F(Saving, ASaveableSavesOnceAndOnlyWhileItIsRegisteredAndAlive) {
  struct Counter : Trackable, ISaveable {
    explicit Counter(int& count) : saves(count) {}
    void SaveData() override { ++saves; }
    void LoadData() override {}
    int& saves;
  };
  Start();
  int saves = 0;
  Counter twice(saves);
  Counter gone(saves);
  auto dead = std::make_unique<Counter>(saves);
  // All three counters share one total, so the 1 expected below is the sum: one save for the
  // counter registered twice, none for the one unregistered and none for the one destroyed while
  // still registered.
  for (Counter* counter : {&twice, &twice, &gone, dead.get()}) Save().RegisterSaveable(counter);
  Save().UnregisterSaveable(gone);
  dead.reset();

  Save().SaveAllData();
  EXPECT_EQ(saves, 1);
}

TEST_F(Saving, AFieldOfTheWrongShapeFallsBackAloneAndTheFileAsReadIsKeptAside) {
  const std::string text = R"({"CurrenciesData": {"coin": 7, "energy": "full", "premium": 3}, "TimersData": 4,
                               "count": [1], "good": 12})";
  WriteSave(text);
  Start();
  EXPECT_EQ(Wallet().GetAmount(CurrencyType::Coin), 7);
  EXPECT_EQ(Wallet().GetAmount(CurrencyType::Premium), 3);
  EXPECT_EQ(Wallet().GetAmount(CurrencyType::Energy), 0);
  // The timers' record was a bare number, yet the rollover timer must exist: the service starts
  // empty and the timer is created anew.
  EXPECT_TRUE(Countdowns().HasTimer(DayRollover::TimerId));
  // The shape is judged against the type asked for: a list where a number is wanted gives the
  // caller's default, while its neighbour loads normally.
  EXPECT_EQ(Save().LoadData("count", 3), 3);
  EXPECT_EQ(Save().LoadData("good", 0), 12);
  EXPECT_TRUE(Logged("\"energy\" is of the wrong shape"));
  EXPECT_TRUE(Logged("\"TimersData\" has the wrong shape"));

  // However many saves follow, the damaged original stays, once.
  for (int i = 0; i < 3; ++i) player->Wait(121);
  EXPECT_EQ(platform::ReadFile(SavePath() + ".unreadable-1"), text);
  EXPECT_FALSE(platform::Exists(SavePath() + ".unreadable-2"));
  EXPECT_EQ(OnDisk()["CurrenciesData"]["coin"].AsInteger(), 7);
}

TEST_F(Saving, AnElementOfTheWrongShapeFallsBackAloneAndTheRestOfItsListLoads) {
  WriteSave(R"({"Init": true, "wallets": [{"coin": 1}, "lost", {"coin": 3, "energy": "full"}],
                "slots": [true, 2], "byName": {"a": 1, "b": [2], "c": 3}})");
  Start();
  const auto wallets = Save().LoadData<std::vector<CurrenciesData>>("wallets");
  // The bad element is replaced, not dropped, so those behind it keep their positions.
  ASSERT_EQ(wallets.size(), 3U);
  EXPECT_EQ(wallets[0].coin, 1);
  EXPECT_EQ(wallets[1].coin, 0);
  EXPECT_EQ(wallets[2].coin, 3);
  // The 2 is no boolean, so the second slot takes the value at the same index of the default given
  // here, true. In the map below the default is empty, so "b" keeps its key and gets 0.
  EXPECT_EQ(Save().LoadData("slots", std::array{false, true}), (std::array{true, true}));
  using ByName = std::map<std::string, int>;
  EXPECT_EQ(Save().LoadData<ByName>("byName"), (ByName{{"a", 1}, {"b", 0}, {"c", 3}}));
  EXPECT_TRUE(platform::Exists(SavePath() + ".unreadable-1"));
}

TEST_F(Saving, ADamagedRecordThatNothingRewritesIsKeptAsideOnceOverManyLaunches) {
  // Loaded each launch, written by its owner only when the player does something rare.
  WriteSave(R"({"Init": true, "rare": {"coin": 7, "energy": "full"}, "rareFlag": "yes"})");
  for (int launch = 0; launch < 3; ++launch) {
    SCOPED_TRACE(launch);
    Start();
    EXPECT_EQ(Save().LoadData<CurrenciesData>("rare").coin, 7);
    EXPECT_EQ(Save().LoadData("rareFlag", false), false);
    // Saving an unrelated record rewrites the file with the damaged ones still in it, so the next
    // launch meets the same damage again and must not make another copy.
    Save().SaveData("launch", launch);
    player->Blur();
  }
  EXPECT_TRUE(platform::Exists(SavePath() + ".unreadable-1"));
  EXPECT_FALSE(platform::Exists(SavePath() + ".unreadable-2"));
  EXPECT_EQ(OnDisk()["rare"]["coin"].AsInteger(), 7);
}

TEST_F(Saving, ASaveThatIsThereButCannotBeReadIsLeftAloneAndNothingIsWritten) {
  // Each is there but fails when read, as a folder does, and as the system's view of memory does where none is
  // mapped; permissions would not stop the superuser.
  const std::vector<std::function<void()>> troubles{
      [this] { std::filesystem::create_directories(SavePath() + "/inside"); },
      [this] { std::filesystem::create_symlink("/proc/self/mem", SavePath()); },
  };
  for (size_t i = 0; i < troubles.size(); ++i) {
    SCOPED_TRACE(i);
    // The old game must be gone before its folder is emptied, or it could still write into it.
    Kill();
    std::filesystem::remove_all(dataFolder.Path());
    ASSERT_TRUE(platform::CreateFolders(dataFolder.Path()));
    ASSERT_TRUE(platform::WriteFileDurably(SavePath() + ".previous", R"({"Init": true, "level": 3})"));
    troubles[i]();
    // Taken after the trouble is in place. Comparing the whole listing later also catches a
    // leftover draft or a copy set aside, not just a changed save.
    const auto before = platform::ListFiles(dataFolder.Path());

    Start();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("cannot be read")));
    EXPECT_EQ(Save().LoadData("level", 0), 3);
    // Tries all three ways to save: an explicit flush, the autosave and the loss of focus. None
    // may touch the folder, as the unreadable save could still be good.
    Save().SaveData("level", 4, Flush::Now);
    player->Wait(121);
    player->Blur();
    TakeErrors();
    EXPECT_EQ(platform::ListFiles(dataFolder.Path()), before);
    EXPECT_EQ(platform::ReadFile(SavePath() + ".previous"), R"({"Init": true, "level": 3})");
  }
}

TEST_F(Saving, NothingThatACrashLeftInPlaceOfTheDraftBlocksASave) {
  const std::string draft = SavePath() + ".tmp";
  const std::string elsewhere = dataFolder / "elsewhere";
  // Each leftover trips a simple write differently: a folder cannot be opened for writing, a full
  // one cannot be removed in one step, a pipe without a reader blocks whoever opens it, and a link
  // would lead the write into another file.
  const std::vector<std::function<void()>> leftovers{
      [&] { std::filesystem::create_directory(draft); },
      [&] { std::filesystem::create_directories(draft + "/with/things"); },
      [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0644), 0); },
      [&] { std::filesystem::create_symlink(elsewhere, draft); },
      [&] { ASSERT_TRUE(platform::WriteFileDurably(draft, "half a sa")); },
  };
  ASSERT_TRUE(platform::WriteFileDurably(elsewhere, "not ours"));
  for (size_t i = 0; i < leftovers.size(); ++i) {
    SCOPED_TRACE(i);
    Start();
    leftovers[i]();
    Save().SaveData("round", static_cast<int>(i), Flush::Now);
    EXPECT_EQ(OnDisk()["round"].AsInteger(), static_cast<int>(i));
    EXPECT_EQ(platform::ReadFile(elsewhere), "not ours");
    // Removes a link itself and not the file it points to, so "elsewhere" stays for the remaining
    // rounds.
    std::filesystem::remove_all(draft);
  }
}

TEST_F(Saving, AnUnreadableFileIsSetAsideAndTheGameStartsFromThePreviousOne) {
  // From nothing at all, through cut-off text and invalid bytes, to valid JSON that is no object.
  // The third has its length given because it contains a zero byte; the last is nested so deeply
  // that a parser recursing without limit would exhaust the stack.
  const std::vector<std::string> wrecks{"",     R"({"level": 2, "Curr)",  std::string("\xff\xfe\0\x01", 4), "[1, 2]",
                                        "null", std::string(200'000, '[')};
  Start();
  for (size_t i = 0; i < wrecks.size(); ++i) {
    SCOPED_TRACE(i);
    Save().SaveData("level", 1, Flush::Now);
    Save().WaitForWrites();  // or the newer write would take its place, and the older would never be on the disk
    Save().SaveData("level", 2, Flush::Now);
    // Waits for the write of level 2 first, so by now level 1 is the previous save. The damage
    // then hits the current file, and the game must come back with 1.
    WriteSave(wrecks[i]);

    Start();
    EXPECT_EQ(Save().LoadData("level", 0), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("starts from the previous save")));
    // The number rises with each round, so earlier copies are not overwritten.
    EXPECT_EQ(platform::ReadFile(fmt::format("{}.unreadable-{}", SavePath(), i + 1)), wrecks[i]);
  }
}

TEST_F(Saving, AMissingFileIsMadeGoodFromThePreviousOneAndSaidSo) {
  ASSERT_TRUE(platform::WriteFileDurably(SavePath() + ".previous", R"({"Init": true, "Score": 7})"));
  Start();
  EXPECT_EQ(Save().LoadData("Score", 0), 7);
  EXPECT_TRUE(Logged("is missing"));
}

TEST_F(Saving, WithNoReadableFileTheGameStartsAfresh) {
  WriteSave("garbage");
  Start();
  // There is no previous save in this folder, so nothing is left to fall back on.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("starts afresh")));
  EXPECT_TRUE(OnDisk()["Init"].AsBool());
}

TEST_F(Saving, AFailedWriteIsReportedAsOneAndTriedAgain) {
  // A file in the way stops even the superuser, whom permissions would not.
  const std::string obstacle = dataFolder / "blocked";
  ASSERT_TRUE(platform::WriteFileDurably(obstacle, ""));
  // The parent of this folder is a plain file, so the folder cannot be created and all writes fail
  // until the file is removed.
  options.host.dataFolder = obstacle + "/data";
  Start();
  Save().SaveData("level", 4, Flush::Now);
  player->Wait(121);
  EXPECT_THAT(TakeErrors(),
              testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr("could not be saved"))));
  // Neither message of a finished save may appear as long as the writes fail.
  EXPECT_FALSE(Logged("сохранён на диск"));
  EXPECT_FALSE(Logged("автосохранение"));

  ASSERT_TRUE(platform::RemoveFile(obstacle));
  // The failed record must still be in memory and go out with this save, or the next launch would
  // not find the 4.
  player->Blur();
  Start();
  EXPECT_EQ(Save().LoadData("level", 0), 4);
}

/// Saves ever higher generations, and tells `pipe` of each once it has been written.
[[noreturn]] void SaveForever(const std::string& folder, int pipe) {
  SaveFile file(folder, SaveController::SaveFileName);
  // Continues from the file that the last killed process left, so the generations keep rising over
  // the rounds.
  Value records = file.Read().value_or(Value::Map({{"bulk", std::string(100'000, 'x')}}));
  for (int64_t generation = records["generation"].AsInteger() + 1;; ++generation) {
    records.Set("generation", generation);
    // The number goes into the pipe after the write has returned, so whatever the parent reads is
    // already saved. _exit leaves without running the exit handlers that the fork copied from the
    // test program.
    if (!file.Write(records) || write(pipe, &generation, sizeof generation) < 0) _exit(1);
  }
}

TEST_F(Saving, AProcessKilledInMidSaveLeavesTheOldFileOrTheNew) {
  // The fixed seed gives the same delays on each run.
  Random dice(1);
  for (int round = 0; round < 60; ++round) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) SaveForever(dataFolder.Path(), ends[1]);
    // The parent must give up its writing end, or the reads below would never see the end of the
    // pipe once the child is dead.
    close(ends[1]);

    int64_t confirmed = 0;
    // Blocks until one save is complete, so there is a file to check however early the kill comes.
    ASSERT_GT(read(ends[0], &confirmed, sizeof confirmed), 0);
    usleep(static_cast<useconds_t>(dice.Range(0, 8000)));
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    // Fails if the child had left by itself after a failed write instead of being killed.
    ASSERT_TRUE(WIFSIGNALED(status));
    // Drains the pipe to find the last generation that was reported.
    while (read(ends[0], &confirmed, sizeof confirmed) > 0) {
    }
    close(ends[0]);

    const Value records = OnDisk();
    // One more than confirmed is allowed, because the kill can fall between finishing a write and
    // reporting it. The size of the bulk text shows that the file is not cut short.
    EXPECT_THAT(records["generation"].AsInteger(), testing::AnyOf(confirmed, confirmed + 1));
    EXPECT_EQ(records["bulk"].AsString().size(), 100'000U);
  }
}

}  // namespace
}  // namespace cinder
