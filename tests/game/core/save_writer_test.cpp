#include "game/core/save/save_writer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "game/core/core_test.h"

namespace cinder {
namespace {

using SavingBesideTheFrame = CoreTest;

TEST_F(SavingBesideTheFrame, WritesLandInTheOrderAskedAndTheNewestStays) {
  Start();
  for (int round = 1; round <= 200; ++round) Save().SaveData("round", round, Flush::Now);
  Save().WaitForWrites();
  EXPECT_EQ(ParseJson(platform::ReadFile(SavePath()).value_or(""))["round"].AsInteger(), 200);

  // What changes after the moment of a write is not in it.
  Save().SaveData("kept", 1, Flush::Now);
  Save().SaveData("later", 2);
  const Value onDisk = OnDisk();
  EXPECT_EQ(onDisk["kept"].AsInteger(), 1);
  EXPECT_TRUE(onDisk["later"].IsNull());
}

TEST_F(SavingBesideTheFrame, LosingFocusReturnsOnlyOnceTheDiskHasTheSave) {
  Start();
  Wallet().SetAmount(CurrencyType::Coin, 6, false);
  Host::OnFocusLost.Raise();
  // Read straight away, as a phone that kills the game would leave it.
  EXPECT_EQ(ParseJson(platform::ReadFile(SavePath()).value_or(""))["CurrenciesData"]["coin"].AsInteger(), 6);
}

TEST_F(SavingBesideTheFrame, SavingEveryoneIsOneWriteThoughARecordAsksToGoAtOnce) {
  // A claim that flushes at once, and its grant, saved after it by a main thread slower than the disk.
  struct Record : Trackable, ISaveable {
    Record(std::string key, Flush flush) : key(std::move(key)), flush(flush) {}
    void SaveData() override {
      if (flush == Flush::Later) Save().WaitForWrites();
      Save().SaveData(key, value, flush);
    }
    void LoadData() override {}
    std::string key;
    Flush flush;
    int value = 1;
  };
  Start();
  Record claim("claim", Flush::Now);
  Record grant("grant", Flush::Later);
  Save().RegisterSaveable(&claim);
  Save().RegisterSaveable(&grant);
  Save().SaveAllData();
  claim.value = grant.value = 2;
  Save().SaveAllData();

  EXPECT_EQ(OnDisk()["claim"].AsInteger(), 2);
  EXPECT_EQ(OnDisk()["grant"].AsInteger(), 2);
  // The write before the last is the one before these changes, not half of them.
  const Value before = ParseJson(platform::ReadFile(SavePath() + ".previous").value_or(""));
  EXPECT_EQ(before["claim"].AsInteger(), 1);
  EXPECT_EQ(before["grant"].AsInteger(), 1);
}

/// Asks for ever higher generations, and tells `pipe` of the newest each time the writer has caught up.
[[noreturn]] void WriteForever(const std::string& folder, int pipe) {
  SaveFile file(folder, SaveController::SaveFileName);
  Value records = file.Read().value_or(Value::Map({{"bulk", std::string(100'000, 'x')}}));
  SaveWriter writer(file);
  for (int64_t generation = records["generation"].AsInteger() + 1;; ++generation) {
    records.Set("generation", generation);
    writer.Write(Value::Map(Value::Members(records.AsMap())));
    if (generation % 4 != 0) continue;
    writer.Wait();
    const std::optional<SaveWriter::Outcome> outcome = writer.TakeOutcome();
    if (!outcome || !outcome->status || write(pipe, &generation, sizeof generation) < 0) _exit(1);
  }
}

TEST_F(SavingBesideTheFrame, AKillLeavesAWholeSaveNoOlderThanTheLastOneDone) {
  Random dice(2);
  for (int round = 0; round < 40; ++round) {
    std::array<int, 2> ends{};
    ASSERT_EQ(pipe(ends.data()), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) WriteForever(dataFolder.Path(), ends[1]);
    close(ends[1]);

    int64_t done = 0;
    ASSERT_GT(read(ends[0], &done, sizeof done), 0);
    usleep(static_cast<useconds_t>(dice.Range(0, 8000)));
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    while (read(ends[0], &done, sizeof done) > 0) {
    }
    close(ends[0]);

    // Between one wait and the next, four generations are asked for, and any of them may be the one on the disk.
    const Value records = ParseJson(platform::ReadFile(SavePath()).value_or(""));
    EXPECT_GE(records["generation"].AsInteger(), done);
    EXPECT_LE(records["generation"].AsInteger(), done + 4);
    EXPECT_EQ(records["bulk"].AsString().size(), 100'000U);
  }
}

}  // namespace
}  // namespace cinder
