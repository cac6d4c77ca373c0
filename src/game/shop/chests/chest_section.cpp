/*
 * Draws one chest as free, waiting or openable with a ticket, judging by the wallet and the timer
 * service. RefreshState works the state out afresh after Setup, a finished timer, a change of the
 * ticket currency or a click, while the countdown is redrawn at every update. Opening and paying
 * are left to the handlers in the offer.
 */
#include "game/shop/chests/chest_section.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/core/timers/time_format.h"
#include "game/core/timers/timer_service.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/core/widgets/notification_badge.h"

namespace cinder {

void ChestSection::Describe(Fields& fields) {
  fields.Required("titleText", titleText);
  fields.Required("freeButton", freeButton);
  fields.Required("freeButtonText", freeButtonText);
  fields("adIcon", adIcon);
  fields.Required("buyButton", buyButton);
  fields.Required("buyButtonText", buyButtonText);
  fields.Required("timerText", timerText);
  fields("badge", badge);
}

void ChestSection::OnCreate() {
  freeButton->OnClick.Subscribe(this, [this] { Answer(_offer.onFree); });
  buyButton->OnClick.Subscribe(this, [this] { Answer(_offer.onBuy); });
  TimerService::Instance->OnTimerCompleted.Subscribe(this, [this](std::string_view id) {
    if (id == _offer.timerId) RefreshState();
  });
  CurrenciesController::Instance->OnCurrencyChanged.Subscribe(this, [this](CurrencyType type, int /*balance*/) {
    // A currency never equals an empty optional, so a chest without a ticket currency ignores the
    // wallet.
    if (type == _offer.freeTicketCurrency) RefreshState();
  });
}

void ChestSection::OnUpdate(Seconds /*deltaTime*/) { UpdateTimerText(); }

void ChestSection::Setup(Offer offer) {
  // The timer id and the title are views, so the text behind them has to outlive the section.
  _offer = std::move(offer);
  titleText->SetText(_offer.title);
  buyButtonText->SetText(std::to_string(_offer.price));
  RefreshState();
}

void ChestSection::RefreshState() {
  const int tickets =
      _offer.freeTicketCurrency ? CurrenciesController::Instance->GetAmount(*_offer.freeTicketCurrency) : 0;
  const bool holdsTicket = tickets > 0;
  // A ticket overrides the timer: with 2 tickets and a running wait, the button stays and reads
  // "FREE (2)", and the countdown is hidden.
  const bool waiting = !holdsTicket && TimerService::Instance->HasTimer(_offer.timerId);
  freeButton->GetObject().SetActive(!waiting);
  freeButtonText->SetText(holdsTicket ? fmt::format("FREE ({})", tickets) : "CLAIM");
  if (adIcon) adIcon->SetActive(!holdsTicket);
  buyButton->GetObject().SetActive(waiting || _offer.alwaysShowBuy);
  timerText->GetObject().Parent()->SetActive(waiting);
  if (badge) badge->SetShown(!waiting);
  UpdateTimerText();
}

void ChestSection::Answer(const std::function<void()>& handler) {
  if (handler) handler();
  // The handler may have started the timer or spent a ticket, so the state is worked out again
  // even if nothing was opened.
  RefreshState();
}

void ChestSection::UpdateTimerText() {
  const TimeSpan remaining = TimerService::Instance->GetRemainingTime(_offer.timerId);
  timerText->SetText(remaining.ticks > 0 ? UtilityExtensions::CountdownFormat(remaining) : "");
}

}  // namespace cinder
