#pragma once

#include <functional>

#include "game/core/popups/popup.h"

namespace cinder {

class ClickableArea;
class Label;

/// Announces an interstitial, shows it a second later, and then pays coins for a tap anywhere.
/// If by then there is no advert to show, it closes and pays nothing.
class InterstitialCoffeeBreakPopup : public IPopup {
 public:
  /// There was no interstitial to show after all; the popup closes next, having paid nothing.
  Signal<> OnAdFail;

  void Describe(Fields& fields) override;
  void OnEnable() override;

  void Initialize(int reward, std::function<void()> onRewardClaim);

 private:
  void ShowAdvert();
  void HandleClaim();

  Ref<Label> rewardText;
  Ref<Button> claimButton;
  Ref<ClickableArea> backgroundClickCatcher;  // without it, only the button claims

  int _rewardAmount = 0;
  std::function<void()> _onRewardClaim;
  bool _advertStarted = false;
};

}  // namespace cinder
