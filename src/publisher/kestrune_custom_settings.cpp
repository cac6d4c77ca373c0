/*
 * Loads the publisher's settings asset by its fixed name and binds its members to named fields.
 */
#include "publisher/kestrune_custom_settings.h"

#include "engine/content/content.h"

namespace cinder::Kestrune {

const KestruneCustomSettings& KestruneCustomSettings::Load() {
  return Content::Load<KestruneCustomSettings>(fmt::format("publisher/settings/{}", SETTINGS_FILE_NAME));
}

// The strings are the names the data is matched by. A member can be renamed freely while its
// string stays; changing the string cuts it off from existing settings.
void KestruneCustomSettings::Describe(Fields& fields) {
  fields("bUseRewardeds", bUseRewardeds);
  fields("bUseInters", bUseInters);
  fields("bUseBanners", bUseBanners);
  fields("bShowMediationDebugger", bShowMediationDebugger);
  fields("BannerID", BannerID);
  fields("InterstitialID", InterstitialID);
  fields("RewardedID", RewardedID);
  fields("BannerBackground", BannerBackground);
  fields("probeAddress", probeAddress);
  fields("sdkKey", sdkKey);
  fields("appAnalyticsKey", appAnalyticsKey);
  fields("attributionDeveloperKey", attributionDeveloperKey);
}

}  // namespace cinder::Kestrune
