/*
 * Checks how effects and music share the audio sources and how their fades run, by playing sounds
 * through the controller's extensions and then reading the sources themselves. The fixture starts
 * the game in its constructor, so a test body begins with the controller in place. Tests move time
 * on with player->Wait, and Time::SetScale decides how much of it counts as game time.
 */
#include "engine/audio/audio_source.h"
#include "game/core/core_test.h"
#include "game/core/sound/sounds.h"
#include "game/core/vornhale/tween.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using Effects = AudioControllerSoundExtensions;
using Tracks = AudioControllerExtensions;

class Sound : public CoreTest {
 protected:
  Sound() { Start(); }

  static std::vector<AudioSource*> Sources() {
    return AudioController::Instance->GetObject().GetAllInChildren<AudioSource>();
  }
  // Names come in the order of the sources under the controller, not in the order the sounds
  // began, so an expected list also tells which source holds which clip.
  static std::vector<std::string> Playing() {
    std::vector<std::string> names;
    for (const AudioSource* source : Sources()) {
      if (source->IsPlaying()) names.push_back(source->Clip()->name);
    }
    return names;
  }
  static AudioSource& MusicSource() {
    const auto sources = Sources();
    return **std::ranges::find(sources, MixerGroup::Music, &AudioSource::Group);
  }
};

// The reward and the four clicks fill five sources. The error and the shot then cut the first two
// in turn, while the reward keeps the last.
TEST_F(Sound, WhenAllSourcesAreBusyTheyAreCutInTurnButNeverAPersistentOne) {
  Effects::Play(SoundEffectType::Reward, 1, false, true);
  for (int i = 0; i < 4; ++i) UiSound::Click();
  UiSound::Error();
  UiSound::Play(SoundEffectType::TankShot);
  EXPECT_THAT(Playing(),
              ElementsAre("effects/error", "effects/tank_shot", "effects/click", "effects/click", "effects/reward"));
}

TEST_F(Sound, AThirdCustomSoundTakesOverTheFirst) {
  const auto first = Effects::PlayCustom(SoundEffectType::WinSound, 1);
  const auto second = Effects::PlayCustom(SoundEffectType::LoseSound, 1);
  Effects::PlayCustom(SoundEffectType::Reward, 1);
  // The first handle has lost its source to the reward, so releasing it must not silence what
  // plays there now.
  AudioController::Instance->ReleaseCustomSource(first, 0);
  EXPECT_THAT(Playing(), ElementsAre("effects/reward", "effects/defeat"));

  AudioController::Instance->ReleaseCustomSource(second, 0);
  EXPECT_THAT(Playing(), ElementsAre("effects/reward"));
}

TEST_F(Sound, AHandleFadesItsSoundAndTellsOfItsEndUnlessItWasStoppedOrReleased) {
  int ends = 0;
  const auto sound = Effects::PlayCustom(SoundEffectType::WinSound, 1);
  const Ref<AudioSource> source = sound->source;
  const Seconds length = source->Clip()->length;
  sound->OnComplete([&] { ++ends; });
  sound->FadeIn(0.8F, length);
  player->Wait(length / 2);
  EXPECT_NEAR(source->Volume(), 0.4F, 0.02F);
  EXPECT_EQ(ends, 0);
  player->Wait(length);
  EXPECT_EQ(ends, 1);

  // Neither callback set from here on may run, since Stop and the release both end the sound
  // early.
  sound->OnComplete([&] { ++ends; });
  sound->Stop();
  player->Wait(2 * length);
  sound->OnComplete([&] { ++ends; });
  sound->FadeOut(1);
  sound->ReleaseCustomSource();
  player->Wait(2 * length);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(source->Volume(), 0.8F) << "the next sound on that source would inherit the fade";
}

TEST_F(Sound, MusicFadesInGameTimeAndResumesWhereItPaused) {
  Tracks::SwitchMusic(MusicTrackType::Garage);
  player->Wait(2);
  Tracks::SwitchMusic(MusicTrackType::Garage);
  Time::SetScale(0);
  Tracks::PauseMusic(1);
  player->Wait(2);
  EXPECT_FLOAT_EQ(MusicSource().Volume(), 0.9F);

  Time::SetScale(1);
  player->Wait(0.5F);
  EXPECT_NEAR(MusicSource().Volume(), 0.45F, 0.02F);
  player->Wait(3);
  EXPECT_FALSE(MusicSource().IsPlaying());

  Tracks::ResumeMusic(0.5F);
  player->Wait(0.5F);
  EXPECT_FLOAT_EQ(MusicSource().Volume(), 0.9F);
  // The track plays on while the scale is 0: 2 s, 2 s at scale 0, the 1 s fade and 0.5 s after
  // resuming make 5.5. Had the second SwitchMusic restarted it, this would be 3.5.
  EXPECT_NEAR(MusicSource().PlayTime(), 5.5F, 0.1F);
}

TEST_F(Sound, AFadeFollowsItsEaseAndEndsExactlyOnItsValue) {
  AudioSource& source = MusicSource();
  source.SetVolume(0);
  Vornhale::DOVolume(source, 0.8F, {.duration = 1}).SetEase(Vornhale::Ease::Type::QuadIn);
  player->Wait(0.5F);
  // QuadIn squares the progress: 0.5 * 0.5 * 0.8 = 0.2, where a linear fade would be at 0.4.
  EXPECT_NEAR(source.Volume(), 0.2F, 0.02F);
  player->Wait(0.5F);
  EXPECT_FLOAT_EQ(source.Volume(), 0.8F);
}

TEST_F(Sound, ATrackStartedDuringAFadeOutIsNotStoppedByIt) {
  Tracks::SwitchMusic(MusicTrackType::Lobby);
  Tracks::StopMusic(0.5F);
  player->Wait(0.2F);
  Tracks::SwitchMusic(MusicTrackType::Lobby);
  player->Wait(1);
  EXPECT_THAT(Playing(), ElementsAre("music/lobby"));
  EXPECT_FLOAT_EQ(MusicSource().Volume(), 0.9F);
}

}  // namespace
}  // namespace cinder
