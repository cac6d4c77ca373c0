/*
 * Plays clips into a loopback output and judges the mix by its loudness or its samples, with no
 * sound device involved. Measuring also moves time on, so the order and length of the listening
 * calls decide which part of a sound is heard. Most expectations compare two measurements from the
 * same test, and so do not depend on how loud a clip was recorded.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/time/time.h"
#include "support/listening.h"

namespace cinder {
namespace {

class Audio : public DrivenTest {
 protected:
  Audio() { LaunchWith(AudioOutput::Loopback); }

  // Also called in the middle of tests, to start over with nothing playing.
  void LaunchWith(AudioOutput output) {
    options.boot = false;
    options.audio = output;
    Launch();
  }
  // `moreFields` is pasted in after the last field, so it must begin with a comma.
  static AudioSource& Play(std::string_view clip, std::string_view moreFields = "") {
    const auto json = fmt::format(R"({{"AudioSource": {{"clip": "{}", "playOnEnable": true {}}}}})", clip, moreFields);
    return *Make(json).Get<AudioSource>();
  }
  // Time passes while it listens, so a call whose result is dropped serves as a wait.
  float Loudness(Seconds duration = 0.3F) { return LoudnessOver(*player, duration); }
};

TEST_F(Audio, EveryClipIsAudibleAndEveryTrackLong) {
  // An empty catalogue would let the loop pass without testing a clip.
  ASSERT_FALSE(ClipCatalogue::Get().All().empty());
  for (const AudioClip& clip : ClipCatalogue::Get().All()) {
    AudioSource& source = Play(clip.name);
    EXPECT_GT(Loudness(), 0.01F) << clip.name;
    // Holds for effects of any length; only streamed clips must last 45 seconds.
    EXPECT_TRUE(!clip.isStreamed || clip.length >= 45) << clip.name;
    source.GetObject().Destroy();
    EXPECT_TRUE(FallsSilent(*player)) << clip.name << " outlived its source";
  }
}

// The effects are decoded a little a frame after the start, and one can be wanted before its turn, as another is half
// done.
TEST_F(Audio, AnEffectSoundsTheSameHoweverSoonAfterTheStartItPlays) {
  const auto heard = [&](int framesBefore) {
    LaunchWith(AudioOutput::Loopback);
    for (int i = 0; i < framesBefore; ++i) player->Frame();
    Play("effects/victory");
    return AudioSystem::Get().Listen(4);
  };
  // At 60 frames a second, 300 frames give the decoding 5 seconds to get ahead. The early starts
  // must then match this sample for sample.
  const std::vector<float> inTurn = heard(300);
  for (const int framesBefore : {0, 1, 3}) EXPECT_TRUE(heard(framesBefore) == inTurn) << framesBefore;
}

TEST_F(Audio, AGroupsLevelIsInDecibelsAndLeavesTheOtherAlone) {
  const auto loudnessAt = [this](float effects, float music) {
    AudioMixer::Get().SetDecibels("SFXVolume", effects);
    AudioMixer::Get().SetDecibels("MusicVolume", music);
    Play("effects/flame_loop");
    const float loudness = Loudness();
    // Starts over, so that the looped flame does not sound in the next measurement.
    LaunchWith(AudioOutput::Loopback);
    return loudness;
  };
  const float full = loudnessAt(0, 0);
  // Minus 20 decibels is a tenth of the amplitude: 10 to the power of -20/20.
  EXPECT_NEAR(loudnessAt(-20, 0), full / 10, full / 100);
  EXPECT_NEAR(loudnessAt(0, -80), full, full / 100);
  // Exactly zero, though the formula alone would leave a ten-thousandth: this level counts as
  // silence.
  EXPECT_EQ(loudnessAt(-80, 0), 0);
}

TEST_F(Audio, TheMixDoesNotClipUnderAPileOfExplosions) {
  for (int i = 0; i < 12; ++i) Play("effects/explosion_1");
  const std::vector<float> mix = AudioSystem::Get().Listen(0.5F);
  const auto [lowest, highest] = std::ranges::minmax(mix);
  // The pile must be loud, or staying within the limit would prove nothing.
  EXPECT_GT(highest, 0.5F);
  EXPECT_LE(std::max(highest, -lowest), 1.001F);
}

TEST_F(Audio, AFadedSoundSwellsInAndDiesAwayThoughItStopsAtOnce) {
  for (const char* clip : {"effects/flame_loop", "music/battle"}) {
    SCOPED_TRACE(clip);
    AudioSource& source = Play(clip, R"(, "loop": true, "fadeIn": 0.3, "fadeOut": 0.3)");
    const float opening = Loudness(0.1F);
    // Lets the rest of the 0.3-second fade-in go by before the full level is measured.
    Loudness(0.3F);
    const float full = Loudness(0.2F);
    EXPECT_LT(opening, full / 2);
    source.Stop();
    // The source counts as stopped at once, while its sound takes another 0.3 seconds to fade: 0.1
    // measured here and 0.2 skipped below.
    EXPECT_FALSE(source.IsPlaying());
    const float tail = Loudness(0.1F);
    EXPECT_GT(tail, full / 4);
    EXPECT_LT(tail, full);
    Loudness(0.2F);
    EXPECT_TRUE(FallsSilent(*player));
    source.GetObject().Destroy();
  }
}

TEST_F(Audio, ASoundDyingAwayFollowsItsGroupsLevel) {
  AudioSource& source = Play("music/battle", R"(, "loop": true, "fadeOut": 1)");
  Loudness(0.3F);
  source.Stop();
  // The source plays through the effects group although its clip lies under `music`, so this is
  // the level that must silence it.
  AudioMixer::Get().SetDecibels("SFXVolume", AudioMixer::Silence);
  EXPECT_TRUE(FallsSilent(*player, 0.3F)) << "though most of its second of fading is left";
  source.GetObject().Destroy();
}

TEST_F(Audio, StreamedMusicComesRoundAgainWithoutAGap) {
  const Seconds length = Play("music/battle2", R"(, "loop": true)").Clip()->length;
  const float opening = Loudness(1);
  // Together with the second already heard, this reaches the clip's end, so the next second is the
  // opening again.
  Loudness(length - 1);
  EXPECT_NEAR(Loudness(1), opening, opening / 100);
}

TEST_F(Audio, MusicGoesOnAfterAStallHasEmptiedItsStream) {
  Play("music/battle");
  // Draws three seconds of sound in one go, with no frames in between to refill the stream.
  AudioSystem::Get().Listen(3);
  EXPECT_GT(Loudness(), 0.01F);
}

TEST_F(Audio, HeldSoundIsSilentAndGoesOnFromWhereItWas) {
  using Hold = void (*)(AudioSource&, bool);
  // Only the first way needs the source, but all share one signature so that a single loop can try
  // each on a streamed clip and an effect.
  const std::pair<const char*, Hold> holds[] = {
      {"paused", [](AudioSource& source, bool held) { held ? source.Pause() : source.UnPause(); }},
      {"beneath an advert", [](AudioSource&, bool held) { Time::SetSuspended(held); }},
      {"without focus", [](AudioSource&, bool held) { AudioSystem::Get().SetSuspended(held); }},
      {"game paused", [](AudioSource&, bool held) { Time::SetScale(held ? 0 : 1); }},
  };
  for (const char* clip : {"music/boss", "effects/flame_loop"}) {
    for (const auto& [how, hold] : holds) {
      SCOPED_TRACE(fmt::format("{}, {}", clip, how));
      AudioSource& source = Play(clip, R"(, "pausesWithGame": true)");
      Loudness(0.5F);
      hold(source, true);
      EXPECT_TRUE(FallsSilent(*player, 2));
      // The position must stay at the half second already played, however long the silence took to
      // come.
      EXPECT_NEAR(source.PlayTime(), 0.5F, 0.001F);
      hold(source, false);
      EXPECT_GT(Loudness(), 0.01F);
      source.Stop();
    }
  }
}

TEST_F(Audio, ASoundLastsAsManyFramesWithOrWithoutADevice) {
  for (const AudioOutput output : {AudioOutput::None, AudioOutput::Loopback}) {
    LaunchWith(output);
    const AudioSource& source = Play("effects/flame_loop", R"(, "pitch": 1.3)");
    int frames = 0;
    for (; source.IsPlaying() && frames < 1000; ++frames) player->Frame();
    // A higher pitch shortens the sound: a 2.6-second clip at 1.3 lasts 2 seconds, or 120 frames.
    // The limit of 1000 keeps a sound that never ends from hanging the test.
    EXPECT_EQ(frames, std::ceil(source.Clip()->length / 1.3F * 60));
  }
}

TEST_F(Audio, AMissingFileIsAnErrorLineAndSilence) {
  const AudioClip lost{"music/lost", 60, true};
  AudioSource& source = Play("effects/click", R"(, "loop": true)");
  source.SetClip(&lost);
  source.Play();
  EXPECT_TRUE(FallsSilent(*player));
  // Just one error line, even though the source is set to loop.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("music/lost.ogg")));
  // Stops the source before `lost`, whose address it was given, goes out of scope.
  source.Stop();
}

}  // namespace
}  // namespace cinder
