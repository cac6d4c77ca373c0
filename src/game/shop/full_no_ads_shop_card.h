#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace cinder {

class Button;
class Label;

/// The full no-ads bundle in the shop: what it holds, and how long it is on offer. `ShopUI` shows and hides it.
class FullNoAdsShopCard : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  void UpdateCountdown();

  Ref<Label> timerText;
  Ref<Label> coinLabel;
  Ref<Label> premiumLabel;
  Ref<Label> megaChestRewardLabel;
  Ref<Label> adTicketRewardText;
  Ref<Button> acceptButton;
};

}  // namespace cinder
