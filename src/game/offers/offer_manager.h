#pragma once

#include "engine/scene/single_instance.h"
#include "game/core/popups/popups_name.h"

namespace cinder {

class FullNoAdsOfferService;
class VipStatusService;

/// Opens the offers: by itself after coffee breaks and rewarded adverts, and whenever a screen asks.
class OfferManager : public Component, public SingleInstance<OfferManager> {
 public:
  /// Unscaled; how long an offer shows before it can be turned down.
  static constexpr Seconds NoThanksDelay = 2.5F;

  void Describe(Fields& fields) override;
  void Initialize();

  /// One of the four offer popups. Nothing happens if the player already has what it offers.
  void ShowOffer(PopupsName offer);
  /// `shownCount` is the number of coffee breaks claimed in this run.
  void HandleInterstitialShown(int shownCount);

 private:
  bool IsOwned(PopupsName offer) const;
  void HandleRewardedSuccess();

  Ref<FullNoAdsOfferService> _fullNoAdsOfferService;
  Ref<VipStatusService> _vipStatusService;
};

}  // namespace cinder
