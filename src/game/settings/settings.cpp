/*
 * Holds the two volumes, passes them to the mixer and keeps them in the save. Initialize loads the
 * record and applies it before it hooks up the button and registers for saving. Slider moves in
 * either popup come back through ChangeMusic or ChangeSounds, which update the record, then the
 * mixer, then the save if asked.
 */
#include "game/settings/settings.h"

#include "engine/audio/audio_mixer.h"
#include "engine/ui/controls/button.h"
#include "game/core/popups/ui_factory.h"
#include "game/core/sound/sounds.h"
#include "game/offers/rate_us.h"
#include "game/settings/settings_popup.h"

namespace cinder {
namespace {

// Decibels.
constexpr float LoudestMusic = -10;
constexpr float LoudestSounds = 0;

}  // namespace

void SettingsSaveData::Describe(Fields& fields) {
  fields("musicValue", musicValue);
  fields("soundsValue", soundsValue);
}

void Settings::Describe(Fields& fields) {
  fields.Required("_rateUs", _rateUs);
  fields("_audioCurve", _audioCurve);
  fields.Required("button", button);
  fields("_musicTag", _musicTag);
  fields("_sfxTag", _sfxTag);
}

void Settings::Initialize() {
  LoadData();
  // These values have just been loaded, so they are applied without being written back.
  ChangeMusic(MusicValue(), false);
  ChangeSounds(SoundsValue(), false);
  button->OnClick.Subscribe(this, &Settings::ShowSettingsPopup);
  SaveController::Instance->RegisterSaveable(this);
}

void Settings::ChangeMusic(float volume, bool needSave) {
  _values.musicValue = volume;
  ApplyToMixer(_musicTag, volume, LoudestMusic);
  if (needSave) SaveData();
}

void Settings::ChangeSounds(float volume, bool needSave) {
  _values.soundsValue = volume;
  ApplyToMixer(_sfxTag, volume, LoudestSounds);
  if (needSave) SaveData();
}

void Settings::ShowPausePopup() {
  UIFactory::Instance->CreatePopup<VolumePopup>(PopupsName::RaidPause, CanvasParentName::INTERACT,
                                                [this](VolumePopup& popup) { popup.Show(*this); });
}

void Settings::SaveData() { SaveController::Instance->SaveData(SaveKey, _values); }

void Settings::LoadData() {
  const auto saved = SaveController::Instance->LoadData<SettingsSaveData>(SaveKey);
  // Values out of range are pulled in: a saved 1.7 becomes 1, and -0.2 becomes 0.
  _values = {.musicValue = Clamp01(saved.musicValue), .soundsValue = Clamp01(saved.soundsValue)};
}

void Settings::ShowSettingsPopup() {
  UIFactory::Instance->CreatePopup<SettingsPopup>(PopupsName::Settings, CanvasParentName::INTERACT,
                                                  [this](SettingsPopup& popup) {
                                                    popup.Show(*this);
                                                    // The rating button dereferences what this call
                                                    // stores, so it has to be made before the popup can
                                                    // be clicked.
                                                    popup.OfferRating(*_rateUs);
                                                  });
  UiSound::Click();
}

void Settings::ApplyToMixer(const std::string& parameter, float volume, float loudestDecibels) const {
  const float loudness = Clamp01(_audioCurve.Evaluate(volume));
  // A share of 0 gives silence and a share of 1 the loudest level, -10 for music and 0 for sounds.
  // The clamp above keeps a curve that overshoots 1 from passing that level.
  AudioMixer::Get().SetDecibels(parameter, Lerp(AudioMixer::Silence, loudestDecibels, loudness));
}

}  // namespace cinder
