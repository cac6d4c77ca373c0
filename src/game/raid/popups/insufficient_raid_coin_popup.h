#pragma once

#include "game/core/popups/popup.h"

namespace cinder {

class Label;

/// Offers raid coins for an advert when a refresh cannot be paid.
class InsufficientRaidCoinPopup : public IPopup {
 public:
  void Describe(Fields& fields) override;
  /// `remains` is how many such adverts this raid still allows.
  void Initialize(int reward, int remains);

 private:
  void OnClaimClicked();

  Ref<Label> headerText;
  Ref<Label> amountText;
  Ref<Label> remainsText;
  Ref<Button> giveUpButton;
  Ref<Button> claimButton;

  int _rewardAmount = 0;
};

}  // namespace cinder
