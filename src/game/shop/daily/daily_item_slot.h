#pragma once

#include "engine/scene/component.h"
#include "game/core/sound/sounds.h"
#include "game/rewards/reward.h"
#include "game/shop/daily/daily_item_data.h"

namespace cinder {

class Button;
class FragmentItemUI;
class GrayScaleToggle;
class Image;
class Label;

/// Shows one daily offer, and claims or buys it. The special keeps the name and the picture of its template.
class DailyItemSlot : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  void Setup(const DailyItemData& data);
  const DailyItemData& Data() const { return _data; }

 private:
  void ShowSpecial();
  void ShowFragments();
  void SetSoldOut(bool soldOut);
  void HandleClick();
  void TryClaimViaAd();
  /// Sends the reward flying, to be paid on arrival; without one it plays the error sound.
  /// The claim and what it grants are saved together; the flight only shows it.
  void Deliver(const std::function<std::shared_ptr<IReward>()>& claim, FlyTargetId target, SoundEffectType sound);

  Ref<Image> icon;
  Ref<Label> slotNameText;
  Ref<Label> amountText;
  Ref<Image> currencyIcon;
  Ref<Label> priceText;
  Ref<Object> adIcon;
  Ref<Object> freeBadge;
  Ref<Button> actionButton;
  Ref<GrayScaleToggle> grayToggle;
  Ref<Object> soldOutOverlay;
  Ref<FragmentItemUI> tile;  // optional: shows the fragments' rarity

  DailyItemData _data;
};

}  // namespace cinder
