#pragma once

#include <string>

#include "game/settings/volume_popup.h"

namespace cinder {

class RateUs;

/// The lobby's settings: the volumes, the version, the privacy policy and a way to rate the game.
class SettingsPopup : public VolumePopup {
 public:
  void Describe(Fields& fields) override;

  void Show(Settings& settings) override;
  /// The button shows until the player has answered with love.
  void OfferRating(RateUs& rateUs);

 private:
  void OpenPrivacyPolicy() const;
  void AskForRating();
  void RefreshRateUsButton() const;

  Ref<Button> closeButton;
  Ref<Button> privacyButton;
  Ref<Button> rateUsButton;
  std::string PrivacyPolicy;  // an http or https address

  Ref<RateUs> _rateUs;
};

}  // namespace cinder
