/*
 * Each time it is enabled, shows its button only if AdsManager reports a GDPR region, and sends
 * clicks to the consent dialog.
 */
#include "publisher/adverts/consent_settings_button.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "publisher/adverts/ads_manager.h"

namespace cinder::Kestrune {

void ConsentSettingsButton::Describe(Fields& fields) { fields.Required("button", button); }

void ConsentSettingsButton::OnEnable() {
  button->GetObject().SetActive(AdsManager::IsGDPR());
  button->OnClick.Subscribe(WhileEnabled(), AdsManager::ShowCMPFlow);
}

}  // namespace cinder::Kestrune
