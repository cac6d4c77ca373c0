// A short soak. scripts/soak runs the long one.

#include "bot/bot.h"
#include "engine/content/json.h"
#include "soak/trials.h"
#include "support/play_test.h"

namespace cinder {
namespace {

using MonkeyWithSeed = testing::TestWithParam<int>;
// The upper end of Range is left out, so the seeds run from 1 to 6, each as a test of its own.
INSTANTIATE_TEST_SUITE_P(Soak, MonkeyWithSeed, testing::Range(1, 7));

TEST_P(MonkeyWithSeed, BreaksNothingAndAlwaysHasAWayOn) {
  EXPECT_NO_THROW(LetTheMonkeyPlay(TempFolder().Path(), static_cast<uint64_t>(GetParam()), 800));
}

TEST(Soak, DamagedSavesBootToAGameThatCanBePlayed) { EXPECT_NO_THROW(BootMutatedSaves(TempFolder().Path(), 1, 8)); }

TEST(Soak, DeathsAsRewardsAreClaimedLoseAndDoubleNothing) {
  EXPECT_NO_THROW(KillAsRewardsAreClaimed(TempFolder().Path(), 1, 3));
}

TEST(Soak, RaidsLeaveNothingBehind) {
  const std::vector<Holdings> after = PlayRaidsInOneRun(TempFolder().Path(), 1, 4);
  // The entry at index 1 is the baseline, so what the earlier raids set up once is not counted as
  // left behind. Subscriptions must match exactly, while objects may also become fewer.
  EXPECT_EQ(after[3].subscriptions, after[1].subscriptions);
  EXPECT_LE(after[3].objects, after[1].objects);
}

using OneSeed = PlayTest;

TEST_F(OneSeed, GivesTheSameGameWithAndWithoutPicturesAndSound) {
  const auto play = [this](uint64_t seed, bool seenAndHeard) {
    const TempFolder folder;
    // The game of the call before is stopped and the options reset, so only the seed and the audio
    // differ between calls.
    Kill();
    options = {};
    options.host.dataFolder = folder.Path();
    options.seed = seed;
    options.audio = seenAndHeard ? AudioOutput::Loopback : AudioOutput::None;
    Start();
    Bot bot(*player, PlayStyle::Careful);
    std::string story;
    for (int level = 0; level < 3; ++level) {
      EXPECT_TRUE(bot.PlayGarage());
      player->Wait(6);
      // Both branches must advance equally many frames, because the story records the frame
      // number.
      seenAndHeard ? static_cast<void>(player->TimeFrames(6)) : player->Wait(0.1F);
      EXPECT_TRUE(bot.PlayLevel());
      story += fmt::format("{} {}\n", Time::FrameNumber(), ToJson(ToValue(See())));
    }
    Kill();
    return story;
  };
  const std::string story = play(7, false);
  EXPECT_EQ(play(7, true), story);
  // Another seed must change the story, or the match above would prove little.
  EXPECT_NE(play(8, false), story);
}

}  // namespace
}  // namespace cinder
