#pragma once

#include <string>

#include "game/core/popups/rate_prompt.h"
#include "game/settings/volume_popup.h"

namespace cinder {


/// The lobby's settings: the volumes, the version, the privacy policy and a way to rate the game.
class SettingsPopup : public VolumePopup {
 public:
  void Describe(Fields& fields) override;

  void Show(Settings& settings) override;
  /// The button shows until the player has answered with love.
  void OfferRating(Ref<IRatePrompt> rateUs);

 private:
  void OpenPrivacyPolicy() const;
  void AskForRating();
  void RefreshRateUsButton() const;

  Ref<Button> closeButton;
  Ref<Button> privacyButton;
  Ref<Button> rateUsButton;
  std::string PrivacyPolicy;  // an http or https address

  Ref<IRatePrompt> _rateUs;
};

}  // namespace cinder
