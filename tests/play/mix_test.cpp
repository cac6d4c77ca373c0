/*
 * Records what the game plays over twenty seconds, in the lobby and in a fight, and holds its
 * loudness within set bounds. Record steps the game frame by frame and collects the matching slice
 * of sound after each; Measure reduces the samples to Levels. Loopback output has to be chosen
 * before the game is opened.
 */
#include <cmath>

#include "arena/arena.h"
#include "engine/audio/audio_system.h"
#include "playtest/prepared_save.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

/// Levels in decibels below full scale, as a mastering engineer reads them.
struct Levels {
  float peak = -200;
  float rms = -200;
  int clipped = 0;  // samples at or beyond full scale
};

Levels Measure(const std::vector<float>& mix) {
  double energy = 0;
  float peak = 0;
  Levels levels;
  for (const float sample : mix) {
    energy += double{sample} * sample;
    peak = std::max(peak, std::abs(sample));
    if (std::abs(sample) >= 1) ++levels.clipped;
  }
  // The floors keep log10 away from zero: pure silence gives 20 times -10 and 10 times -20, both
  // -200, like the defaults in Levels. The mean square takes a factor of 10 because it is already
  // squared.
  levels.peak = 20 * std::log10(std::max(peak, 1e-10F));
  levels.rms = static_cast<float>(10 * std::log10(std::max(energy / static_cast<double>(mix.size()), 1e-20)));
  return levels;
}

class Mix : public DrivenTest {
 protected:
  static std::vector<float> Record(Driver& player, Seconds duration) {
    AudioSystem::Get().Listen(1);  // what piled up while nobody listened
    std::vector<float> mix;
    constexpr Seconds FrameTime = 1 / 60.F;
    // Twenty seconds make 1200 frames, each followed by a sixtieth of a second of sound.
    for (int frames = RoundToInt(duration / FrameTime); frames > 0; --frames) {
      player.Frame();
      const std::vector<float> played = AudioSystem::Get().Listen(FrameTime);
      mix.insert(mix.end(), played.begin(), played.end());
    }
    return mix;
  }
};

TEST_F(Mix, TheLobbyIsAsLoudAsAStoreGame) {
  options.audio = AudioOutput::Loopback;
  PreparedSave(dataFolder.Path()).SkipTutorial().Write();
  Launch();
  ASSERT_TRUE(player->WaitUntil([this] { return player->TakeLook().state.has_value(); }));
  const Levels levels = Measure(Record(*player, 20));
  EXPECT_EQ(levels.clipped, 0);
  EXPECT_THAT(levels.peak, AllOf(Gt(-8), Lt(-0.3F)));
  EXPECT_NEAR(levels.rms, -18, 3);
}

TEST_F(Mix, AFullFightIsLoudAndNeverClips) {
  options.audio = AudioOutput::Loopback;
  const std::unique_ptr<Driver> fight = Arena::Open(options, 40);
  const Levels levels = Measure(Record(*fight, 20));
  EXPECT_EQ(levels.clipped, 0);
  EXPECT_THAT(levels.peak, AllOf(Gt(-6), Lt(-0.3F))) << "the limiter would be squashing it";
  EXPECT_NEAR(levels.rms, -17, 3);
}

}  // namespace
}  // namespace cinder
