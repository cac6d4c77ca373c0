#pragma once

#include "game/core/save/save_controller.h"

namespace cinder {

class Button;
class RateUs;

/// The two slider positions, each 0 to 1.
struct SettingsSaveData {
  float musicValue = 1;
  float soundsValue = 1;

  void Describe(Fields& fields);
};

/// The player's two volumes: saved, applied to the mixer, and offered in the settings and pause popups.
class Settings : public Component, public ISaveable {
 public:
  static constexpr std::string_view SaveKey = "Settings.Data";

  void Describe(Fields& fields) override;
  void Initialize();

  float MusicValue() const { return _values.musicValue; }
  float SoundsValue() const { return _values.soundsValue; }
  void ChangeMusic(float volume, bool needSave);
  void ChangeSounds(float volume, bool needSave);

  /// The popup is to be a `VolumePopup`.
  void ShowPausePopup();

  void SaveData() override;
  void LoadData() override;

 private:
  void ShowSettingsPopup();
  void ApplyToMixer(const std::string& parameter, float volume, float loudestDecibels) const;

  Ref<RateUs> _rateUs;
  Curve _audioCurve;  // from a slider's position to a share of the mixer's range of decibels
  Ref<Button> button;
  std::string _musicTag = "MusicVolume";
  std::string _sfxTag = "SFXVolume";

  SettingsSaveData _values;
};

}  // namespace cinder
