#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/core/wallet/currency_type.h"

namespace cinder {

class Button;
class Label;
class NotificationBadge;

/// One chest of the shop: its free button, or the wait for it, and its price.
class ChestSection : public Component {
 public:
  struct Offer {
    std::string_view timerId;  // runs while the free opening is to be waited for
    std::string_view title;
    int price = 0;  // diamonds
    std::function<void()> onFree;
    std::function<void()> onBuy;
    bool alwaysShowBuy = false;
    std::optional<CurrencyType> freeTicketCurrency;  // opens the chest whatever the timer says
  };

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnUpdate(Seconds deltaTime) override;

  void Setup(Offer offer);
  void RefreshState();
  std::vector<Ref<Button>> Buttons() const { return {freeButton, buyButton}; }

 private:
  void Answer(const std::function<void()>& handler);
  void UpdateTimerText();

  Ref<Label> titleText;
  Ref<Button> freeButton;
  Ref<Label> freeButtonText;
  Ref<Object> adIcon;  // optional
  Ref<Button> buyButton;
  Ref<Label> buyButtonText;
  Ref<Label> timerText;          // its parent is shown and hidden
  Ref<NotificationBadge> badge;  // optional

  Offer _offer;
};

}  // namespace cinder
