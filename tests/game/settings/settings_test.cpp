/*
 * Works the settings popup as a player would: volumes, privacy page, advert consent and rating.
 * Sound is checked in the audio mixer itself and in the save file, not by where the sliders stand.
 * Options and saved data are put in place before Start, so that the game comes up with them.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/scene/scene.h"
#include "services/local/local_mediation.h"
#include "support/play_test.h"

namespace cinder {
namespace {

class SettingsScreen : public PlayTest {
 protected:
  SettingsScreen() { SkipTutorial(); }

  void OpenSettings() {
    Use("Settings.button");
    player->Wait(0.5F);
  }
  // Drags from the middle of the slider, taken as 0.5, to the wanted fraction of its width. For 0
  // that is half a width to the left; for 0.5 the drag has no length and acts as a press on the
  // middle.
  void Slide(std::string_view slider, float to) {
    const PixelRect rect = See().FindControl(slider)->rect;
    player->Drag(CentreOf(rect), CentreOf(rect) + Vec2{(to - 0.5F) * static_cast<float>(rect[2]), 0});
  }
  // A missing parameter reads as 1, which none of the expected values, all 0 or lower, would
  // accept.
  static float Decibels(std::string_view parameter) { return AudioMixer::Get().Decibels(parameter).value_or(1); }
};

TEST_F(SettingsScreen, EachSliderSetsItsOwnGroupAndIsRemembered) {
  Start();
  EXPECT_FLOAT_EQ(Decibels("MusicVolume"), -10);
  EXPECT_FLOAT_EQ(Decibels("SFXVolume"), 0);

  OpenSettings();
  Slide("SettingsPopup.musicSlider", 0);
  Slide("SettingsPopup.sfxSlider", 0.5F);
  Use("SettingsPopup.closeButton");
  EXPECT_FALSE(See().HasPopup("Settings"));

  Restart();
  // A slider at zero must give true silence, so the gain is compared exactly. Half way comes out
  // near -10 decibels, within one.
  EXPECT_EQ(AudioMixer::Get().Gain(MixerGroup::Music), 0);
  EXPECT_NEAR(Decibels("SFXVolume"), -10, 1);
}

TEST_F(SettingsScreen, SavedVolumesOutOfRangeAreBroughtIntoIt) {
  PutInSave("Settings.Data", R"({"musicValue": 40, "soundsValue": -3})");
  Start();
  // Losing focus writes the save, so the corrected values can be read from the file: 40 comes down
  // to 1 and -3 up to 0.
  player->Blur();
  EXPECT_EQ(SavedFile()["Settings.Data"]["musicValue"].AsNumber(), 1);
  EXPECT_EQ(SavedFile()["Settings.Data"]["soundsValue"].AsNumber(), 0);
}

TEST_F(SettingsScreen, ThePrivacyButtonOpensTheWebPage) {
  std::vector<std::string> opened;
  // Takes the place of the host's own handler, so the address is recorded and no browser opens.
  options.host.openUrl = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  Start();
  OpenSettings();
  Use("SettingsPopup.privacyButton");
  EXPECT_THAT(opened, testing::ElementsAre(testing::StartsWith("https://")));
}

TEST_F(SettingsScreen, AdvertChoicesAreOfferedOnlyWhereConsentIsAskedFor) {
  Start();
  OpenSettings();
  EXPECT_EQ(See().FindControl("ConsentSettingsButton.button"), nullptr);
  Use("SettingsPopup.closeButton");

  LocalMediation& mediation = *Scene::Get().FindFirst<LocalMediation>();
  mediation.region = ConsentRegion::Gdpr;
  // The settings were closed and are opened again here because the region has changed since, and
  // the consent button depends on it.
  OpenSettings();
  Use("ConsentSettingsButton.button");
  Use("ConsentDialog.acceptButton");
  EXPECT_EQ(mediation.Consent(), true);
}

TEST_F(SettingsScreen, RatingIsOfferedUntilThePlayerAnswersWithLove) {
  Start();
  OpenSettings();
  Use("SettingsPopup.rateUsButton");
  ASSERT_TRUE(AwaitPopup("RateUs"));
  EXPECT_FALSE(See().CanUse("SettingsPopup.closeButton"));  // it lies over the settings, and they wait for its answer
  Use("RateUsPopup.notMuchButton");
  EXPECT_TRUE(See().CanUse("SettingsPopup.closeButton"));
  Use("SettingsPopup.rateUsButton");
  Use("RateUsPopup.loveItButton");
  EXPECT_EQ(See().FindControl("SettingsPopup.rateUsButton"), nullptr);
}

}  // namespace
}  // namespace cinder
