#pragma once

#include <functional>

#include "game/core/popups/popup.h"

namespace cinder {

class Image;
class Label;
class Settings;
class Slider;
struct Sprite;

/// A popup with the two volume sliders: the settings, and the pause in a raid.
class VolumePopup : public IPopup {
 public:
  void Describe(Fields& fields) override;

  /// Sets the sliders from the settings, and from then on the settings from the sliders.
  virtual void Show(Settings& settings);

 private:
  /// A slider, and the icon that tells whether it is at 0.
  struct Control {
    Ref<Slider> slider;
    Ref<Image> icon;
    const Sprite* onSprite = nullptr;
    const Sprite* offSprite = nullptr;

    void ShowIcon() const;
  };

  void Bind(const Control& control, float volume, std::function<void(float)> change);

  Control _music;
  Control _sfx;
  Ref<Label> _versionTMP;
};

}  // namespace cinder
