#include "platform/files.h"
#include "support/play_test.h"

namespace cinder {
namespace {

using SavingTrouble = PlayTest;

TEST_F(SavingTrouble, APlayerWhoseProgressCannotBeSavedIsToldOnceAndTheGameKeepsTrying) {
  // A file where the save's folder should be stops even the superuser, whom permissions would not.
  const std::string obstacle = dataFolder / "blocked";
  ASSERT_TRUE(platform::WriteFileDurably(obstacle, ""));
  options.host.dataFolder = obstacle + "/data";
  Start();
  const auto toldOfIt = [](const Look& look) { return look.Shows("Progress cannot be saved"); };
  EXPECT_TRUE(Await(toldOfIt, 5));
  EXPECT_TRUE(Await([&](const Look& look) { return !toldOfIt(look); }, 5));

  // The autosave fails again, and is not told again.
  EXPECT_FALSE(Await(toldOfIt, 125));
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("could not be saved")));

  ASSERT_TRUE(platform::RemoveFile(obstacle));
  player->Blur();
  const std::string save = options.host.dataFolder + "/SaveFile.es3";
  EXPECT_TRUE(platform::Exists(save));

  // Once saving has worked again, a new spell of trouble is told again.
  ASSERT_TRUE(platform::RemoveFile(save));
  ASSERT_TRUE(platform::CreateFolders(save + "/in the way"));
  player->Blur();
  EXPECT_TRUE(Await(toldOfIt, 5));
  TakeErrors();
}

TEST_F(SavingTrouble, APlayerWhoseSaveCannotBeReadIsToldThatNothingWillBeSaved) {
  ASSERT_TRUE(platform::CreateFolders(dataFolder / "SaveFile.es3/inside"));
  Start();
  EXPECT_TRUE(Await(
      [](const Look& look) {
        return look.Shows("Your saved progress cannot be read") && look.Shows("Nothing you do now will be saved");
      },
      5));
  TakeErrors();
}

}  // namespace
}  // namespace cinder
