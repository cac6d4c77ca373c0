/*
 * Adds closing, the privacy policy and rating to the volume sliders. Show wires the buttons, and
 * OfferRating has to be called before the rating button is pressed, as AskForRating uses the
 * reference it stores. Whether that button shows is worked out from LoveIt, at the offer and again
 * when the rating calls back.
 */
#include "game/settings/settings_popup.h"

#include "engine/content/fields.h"
#include "engine/runtime/host.h"
#include "engine/ui/controls/button.h"
#include "game/core/game_logger.h"
#include "game/core/sound/sounds.h"
#include "game/offers/rate_us.h"

namespace cinder {

void SettingsPopup::Describe(Fields& fields) {
  VolumePopup::Describe(fields);
  fields.Required("closeButton", closeButton);
  fields.Required("privacyButton", privacyButton);
  fields.Required("rateUsButton", rateUsButton);
  fields.Required("PrivacyPolicy", PrivacyPolicy);
}

void SettingsPopup::Show(Settings& settings) {
  VolumePopup::Show(settings);
  privacyButton->OnClick.Subscribe(this, &SettingsPopup::OpenPrivacyPolicy);
  rateUsButton->OnClick.Subscribe(this, &SettingsPopup::AskForRating);
  CloseOn(*closeButton);
}

void SettingsPopup::OfferRating(RateUs& rateUs) {
  _rateUs = rateUs;
  RefreshRateUsButton();
}

void SettingsPopup::OpenPrivacyPolicy() const {
  if (!Host::OpenUrl(PrivacyPolicy)) GameLogger::LogWarning("SettingsPopup: {} was not opened.", PrivacyPolicy);
  UiSound::Click();
}

void SettingsPopup::AskForRating() {
  // The answer may come after the popup has closed, so the callback holds a Ref and tests it
  // instead of capturing the bare pointer.
  _rateUs->TryShowFromSettings([popup = Ref(this)] {
    if (popup) popup->RefreshRateUsButton();
  });
  UiSound::Click();
}

void SettingsPopup::RefreshRateUsButton() const { rateUsButton->GetObject().SetActive(!_rateUs->LoveIt()); }

}  // namespace cinder
