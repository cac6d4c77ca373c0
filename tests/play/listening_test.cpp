#include "support/listening.h"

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

TEST_F(Listening, TheGarageMusicCrossesIntoTheBattlesWithNeitherAGapNorAJump) {
  options.audio = AudioOutput::Loopback;
  SkipTutorial();
  SwitchOffInterstitials();
  PutInSave("RaidSaveData", R"({"saved": true, "playerHealth": 300, "playerLevel": 1, "xpForNextLevel": 1e9})");
  Start();
  Use("RaidStateLoaderPopup.continueButton");
  player->Wait(3);
  Use("RaidUIHandler.attackButton");
  // A tenth of a second at a time, through the transition and well into the level.
  float before = 20 * std::log10(LoudnessOver(*player, 0.1F));
  for (int tenth = 1; tenth < 40; ++tenth) {
    const float now = 20 * std::log10(std::max(LoudnessOver(*player, 0.1F), 1e-6F));
    EXPECT_GT(now, -40) << tenth;
    EXPECT_LT(now - before, 6) << tenth;
    before = now;
  }
}

}  // namespace
}  // namespace cinder
