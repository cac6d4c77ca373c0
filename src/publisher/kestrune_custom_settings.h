#pragma once

#include <string>

#include "engine/base/maths.h"
#include "engine/content/asset.h"

namespace cinder::Kestrune {

/// The publisher's switches, ad units and keys for this game. The keys are never logged.
class KestruneCustomSettings : public Asset {
 public:
  static constexpr std::string_view SETTINGS_FILE_NAME = "KestruneCustomSettings";

  static const KestruneCustomSettings& Load();

  void Describe(Fields& fields) override;

  bool bUseRewardeds = true;
  bool bUseInters = true;
  bool bUseBanners = true;
  bool bShowMediationDebugger = false;
  std::string BannerID;
  std::string InterstitialID;
  std::string RewardedID;
  Color BannerBackground;
  std::string probeAddress;  // asked whether the web can be reached

  std::string sdkKey;  // the mediation service's
  std::string appAnalyticsKey;
  std::string attributionDeveloperKey;
};

}  // namespace cinder::Kestrune
