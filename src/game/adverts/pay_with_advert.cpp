/*
 * Switches the buttons off, asks `AdsService` for a ticket or an advert, and puts the buttons back
 * before it reports the outcome. The callback holds its own copies of all it needs, since it may
 * run after this call has returned.
 */
#include "game/adverts/pay_with_advert.h"

#include "engine/ui/controls/button.h"
#include "game/adverts/ads_service.h"

namespace cinder {

void PayWithAdvert(Life owner, std::string_view placement, const std::vector<Ref<Button>>& buttons,
                   std::function<void()> onPaid, std::function<void()> onRefused) {
  std::vector<Ref<Button>> switchedOff;
  for (const Ref<Button>& button : buttons) {
    // Only buttons that were on are remembered: of three with one already off, two come back on.
    if (!button || !button->IsInteractable()) continue;
    button->SetInteractable(false);
    switchedOff.push_back(button);
  }
  AdsService::Instance->TryShowRewarded(
      placement, [owner, switchedOff, onPaid = std::move(onPaid), onRefused = std::move(onRefused)](bool paid) {
        for (const Ref<Button>& button : switchedOff) {
          if (button) button->SetInteractable(true);
        }
        const std::function<void()>& outcome = paid ? onPaid : onRefused;
        if (owner.IsAlive() && outcome) outcome();
      });
}

}  // namespace cinder
