#pragma once

#include "game/core/popups/popup.h"

namespace cinder {

class Label;

/// Writes what the full no-ads bundle holds, for its popup and for its card in the shop.
void ListBundleRewards(Label& tickets, Label& coins, Label& diamonds, Label& chests);

/// What the four offers share. One button accepts; the other, which turns the offer down, appears a little later each
/// time the popup is shown. The popup closes by itself when what it offers is granted, by whomever.
class OfferPopup : public IPopup {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

  virtual void Initialize();

 protected:
  virtual void Accept() = 0;
  /// With a click, or silently for the offers whose grant sounds of its own or not at all.
  void CloseWhen(Signal<>& granted, bool click);

 private:
  Ref<Button> acceptButton;
  Ref<Button> noThanksButton;
};

/// No more interstitials.
class OfferNoAdsPopup : public OfferPopup {
 public:
  void Initialize() override;

 protected:
  void Accept() override;
};

/// No more interstitials, with coins and advert tickets on top.
class OfferCloneNoAdsPopup : public OfferNoAdsPopup {
 public:
  void Describe(Fields& fields) override;
  void Initialize() override;

 private:
  void Accept() override;

  Ref<Label> coinText;
  Ref<Label> raidCoinText;  // shows the advert tickets
  int coinReward = 1250;
  int adticketReward = 8;
};

/// The bundle, with the countdown of its window.
class OfferFullNoAdsPopup : public OfferPopup {
 public:
  void Describe(Fields& fields) override;
  void Initialize() override;

 private:
  void Accept() override;
  void UpdateCountdown() const;

  Ref<Label> timerText;
  Ref<Label> coinRewardText;
  Ref<Label> premiumRewardText;
  Ref<Label> megaChestRewardText;
  Ref<Label> adTicketRewardText;
};

/// The VIP status.
class OfferVipPopup : public OfferPopup {
 public:
  void Describe(Fields& fields) override;
  void Initialize() override;

 private:
  void Accept() override;

  Ref<Label> adTicketRewardText;
  Ref<Label> megachestRewardText;
  Ref<Label> coinsRewardText;
};

}  // namespace cinder
