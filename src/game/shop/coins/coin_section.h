/*
 * Declares a coin slot that stores its kind and cost but no claims: those are passed in with each
 * Refresh, so the shop manager remains their owner.
 */
#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace cinder {

class Button;
class Image;
class Label;
class NotificationBadge;
struct Sprite;

/// One slot of the coin shop.
class CoinSection : public Component {
 public:
  enum class SlotState { FirstFree, AdAvailable, SoldOut, Paid };

  void Describe(Fields& fields) override;

  void Setup(int coinAmount, bool isFreeSlot, int premiumCost, std::function<void()> onClick);
  void Refresh(bool firstFreeAvailable, int remainingAd);

  // The shop manager hands this button to PayWithAdvert together with the claim.
  Ref<Button> ActionButton() const { return actionButton; }
  Vec2 GetIconWorldPos() const;
  const Sprite* GetIconSprite() const;

 private:
  SlotState DetermineState(bool firstFreeAvailable, int remainingAd) const;

  Ref<Image> coinIcon;
  Ref<Label> amountText;
  Ref<Image> adIcon;  // on a paid slot, the icon of the price
  Ref<Label> buttonText;
  Ref<Button> actionButton;
  Ref<NotificationBadge> badge;
  Ref<Object> soldOutOverlay;

  // Until Setup runs, the slot counts as paid, at a cost of 0.
  bool _isFreeSlot = false;
  int _premiumCost = 0;
};

}  // namespace cinder
