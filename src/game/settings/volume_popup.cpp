/*
 * Ties two sliders to the settings. Show reads the current volumes into the sliders through Bind,
 * and each later move goes to the settings with saving turned on, then updates the icon.
 */
#include "game/settings/volume_popup.h"

#include "engine/runtime/host.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "game/settings/settings.h"

namespace cinder {

void VolumePopup::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("musicSlider", _music.slider);
  fields.Required("musicIcon", _music.icon);
  fields.Required("musicOnSprite", _music.onSprite);
  fields.Required("musicOffSprite", _music.offSprite);
  fields.Required("sfxSlider", _sfx.slider);
  fields.Required("sfxIcon", _sfx.icon);
  fields.Required("sfxOnSprite", _sfx.onSprite);
  fields.Required("sfxOffSprite", _sfx.offSprite);
  fields.Required("_versionTMP", _versionTMP);
}

void VolumePopup::Show(Settings& settings) {
  _versionTMP->SetText(fmt::format("v{}", Host::Version()));
  Bind(_sfx, settings.SoundsValue(), [target = Ref(settings)](float volume) { target->ChangeSounds(volume, true); });
  Bind(_music, settings.MusicValue(), [target = Ref(settings)](float volume) { target->ChangeMusic(volume, true); });
}

void VolumePopup::Bind(const Control& control, float volume, std::function<void(float)> change) {
  // The position is set before the subscription, so this first value does not come back as a
  // change and cause a save.
  control.slider->SetValue(volume);
  control.ShowIcon();
  // The handler keeps a reference to the control, so Bind must be given a member of the popup and
  // not a temporary.
  control.slider->OnValueChanged.Subscribe(this, [&control, change = std::move(change)](float value) {
    change(value);
    control.ShowIcon();
  });
}

void VolumePopup::Control::ShowIcon() const { icon->SetSprite(slider->GetValue() > 0 ? onSprite : offSprite); }

}  // namespace cinder
