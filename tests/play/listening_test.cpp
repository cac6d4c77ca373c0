#include "support/listening.h"

#include "game/core/global_events.h"
#include "game/core/sound/sounds.h"
#include "support/play_test.h"

namespace cinder {
namespace {

class Listening : public PlayTest {
 protected:
  /// Drags a slider from its middle to beyond its left end, or its right.
  void Slide(std::string_view name, float pixels) {
    for (const auto& control : See().controls) {
      if (control.name != name) continue;
      const auto [x, y, width, height] = control.rect;
      const Vec2 middle{x + width / 2, y + height / 2};
      player->Drag(middle, middle + Vec2{pixels, 0});
      player->Wait(0.5F);
      return;
    }
    ADD_FAILURE() << name << " is not on screen";
  }
  float LoudnessOfAnEffect() {
    UiSound::Error();
    return LoudnessOver(*player, 0.4F);
  }
  /// The loudness of each tenth of a second over `duration`, in decibels, quietest first.
  std::vector<float> Tenths(Seconds duration) {
    std::vector<float> tenths;
    for (int tenth = RoundToInt(duration * 10); tenth > 0; --tenth) {
      tenths.push_back(20 * std::log10(std::max(LoudnessOver(*player, 0.1F), 1e-6F)));
    }
    std::ranges::sort(tenths);
    return tenths;
  }
};

TEST_F(Listening, ASliderAtZeroSilencesItsGroupAndNotTheOther) {
  options.audio = AudioOutput::Loopback;
  SkipTutorial();
  Start();
  Use("Settings.button");
  LoudnessOver(*player, 1);

  Slide("SettingsPopup.sfxSlider", -250);
  EXPECT_GT(LoudnessOver(*player, 1), 0.005F) << "the music";
  Slide("SettingsPopup.musicSlider", -250);
  EXPECT_TRUE(FallsSilent(*player));
  EXPECT_LT(LoudnessOfAnEffect(), 1e-6F);

  Slide("SettingsPopup.sfxSlider", 250);
  EXPECT_GT(LoudnessOfAnEffect(), 0.005F);
  EXPECT_TRUE(FallsSilent(*player));
}

// The music alone, a tenth of a second at a time, through each transition and well into what follows. Where one tune
// fades under the next it dips, but never into the silence of a gap.
TEST_F(Listening, EachTuneCrossesIntoTheNextWithNeitherAGapNorAJump) {
  options.audio = AudioOutput::Loopback;
  SkipTutorial();
  SwitchOffInterstitials();
  Start();
  AudioMixer::Get().SetDecibels("SFXVolume", AudioMixer::Silence);
  const auto listen = [this](std::string_view crossing) {
    SCOPED_TRACE(crossing);
    float before = 20 * std::log10(std::max(LoudnessOver(*player, 0.1F), 1e-6F));
    for (int tenth = 1; tenth < 40; ++tenth) {
      const float now = 20 * std::log10(std::max(LoudnessOver(*player, 0.1F), 1e-6F));
      EXPECT_GT(now, -45) << tenth;
      EXPECT_LT(now - before, 6) << tenth;
      before = now;
    }
  };
  player->Wait(2);
  Use("MenuButtonHandler.startRaidButton");
  listen("from the lobby into the garage");
  Use("RaidUIHandler.attackButton");
  listen("from the garage into the fight");
  GlobalEvents::RaiseLevelVictory();
  ASSERT_TRUE(Await([](const Look& look) { return look.phase == "Level" && look.timeScale > 0; }));
  player->Wait(3.5F);  // the victory lap
  listen("from the fight back to the garage");
  EXPECT_EQ(See().phase, "Garage");
  Use("RaidUIHandler.pauseButton");
  Use("PausePopup.exitButton");
  listen("from the garage out to the lobby");
  EXPECT_EQ(AudioControllerExtensions::CurrentTrack(), MusicTrackType::Lobby);
}

// A few guns early in a fight: their shots stand clearly above the music, which carries on beneath them.
TEST_F(Listening, InAnEarlyFightTheGunsAreHeardOverTheMusic) {
  options.audio = AudioOutput::Loopback;
  SkipTutorial();
  SwitchOffInterstitials();
  PutInSave("RaidSaveData", R"({"saved": true, "playerHealth": 300, "playerLevel": 1, "xpForNextLevel": 1e9})");
  Start();
  Use("RaidStateLoaderPopup.continueButton");
  player->Wait(3);
  for (const Look::Cell& cell : See().cells) {
    const Look look = See();
    const auto onBelt = std::ranges::find_if(look.items, [](const Look::Item& item) { return item.place == "belt"; });
    if (onBelt == look.items.end()) break;
    if (cell.locked) continue;
    player->Drag({onBelt->grab[0], onBelt->grab[1]}, CentreOf(cell.rect));
    player->Wait(0.5F);
  }
  ASSERT_GE(std::ranges::count(See().items, "grid", &Look::Item::place), 2);
  Use("RaidUIHandler.attackButton");
  player->Wait(6);  // until the first enemies are in reach

  AudioMixer& mixer = AudioMixer::Get();
  const float effectsSetting = mixer.Decibels("SFXVolume").value_or(0);
  mixer.SetDecibels("SFXVolume", AudioMixer::Silence);
  LoudnessOver(*player, 0.5F);
  const std::vector<float> music = Tenths(3);
  mixer.SetDecibels("SFXVolume", effectsSetting);
  mixer.SetDecibels("MusicVolume", AudioMixer::Silence);
  LoudnessOver(*player, 0.5F);
  const std::vector<float> effects = Tenths(6);
  const float shots = effects.at(effects.size() * 9 / 10);  // the loud tenths, when a gun fires
  const float beneath = music.at(music.size() / 2);
  EXPECT_GT(beneath, -30) << "the music is still to be heard";
  EXPECT_GT(shots, beneath + 4) << "the guns against the music";
}

}  // namespace
}  // namespace cinder
