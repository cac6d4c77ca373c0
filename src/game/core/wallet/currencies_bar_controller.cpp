/*
 * Drives the lobby's currency bar and the recovery of energy that runs while the bar exists. Menu
 * events go through `Enter`, which sets the mode, settles a missed recovery and redraws. Balance
 * changes come from the wallet's signal, and an energy change also starts or cancels the recovery
 * timer. `TimerService` holds the countdown itself and reports its end by id, while the global
 * tick refreshes the label.
 */
#include "game/core/wallet/currencies_bar_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/global_events.h"
#include "game/core/timers/global_timer_tick.h"
#include "game/core/timers/time_format.h"
#include "game/core/timers/timer_service.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/core/wallet/currency_sprites_data.h"

namespace cinder {

void CurrencyUIItem::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("amountText", amountText);
  fields.Required("root", root);
}

void CurrenciesBarController::Describe(Fields& fields) {
  fields.Required("currencyItem1", currencyItem1);
  fields.Required("currencyItem2", currencyItem2);
  fields.Required("recoveryCountdownText", recoveryCountdownText);
  fields.Required("currencySpritesData", currencySpritesData);
}

void CurrenciesBarController::Initialise(CurrenciesController& wallet) {
  // Set before the first `Enter`, which reads balances through it.
  currenciesController = wallet;
  GlobalEvents::OnEquipMenuOpened.Subscribe(this, [this] { Enter(CurrenciesBarMode::Equip); });
  GlobalEvents::OnBattleMenuOpened.Subscribe(this, [this] { Enter(CurrenciesBarMode::Battle); });
  GlobalEvents::OnShopMenuOpened.Subscribe(this, [this] { Enter(CurrenciesBarMode::Shop); });
  // The new balance in the signal is ignored, because the counters show `GetShownAmount`, which
  // may be lower.
  wallet.OnCurrencyChanged.Subscribe(this, [this](CurrencyType type, int) { HandleCurrencyChanged(type); });
  TimerService::Instance->OnTimerCompleted.Subscribe(this, [this](std::string_view id) {
    if (id == RecoveryTimerId) CompleteRecovery();
  });
  GlobalTimerTick::Instance->RegisterTimer(this, [this] { UpdateCountdown(); });
  // The wallet creates the bar while the battle menu is opening, so that mode is entered directly.
  Enter(CurrenciesBarMode::Battle);
}

void CurrenciesBarController::Enter(CurrenciesBarMode mode) {
  currentMode = mode;
  // Low with no timer: this is the first run, or the timer ran out while there was no bar. A timer that ran out while
  // the game was closed is caught up here too, not at the next tick, so that the first frame shows the energy.
  const TimerService& timers = *TimerService::Instance;
  // A pending timer with no time left counts as missed as well. With 10 energy and a timer that
  // has an hour to go, nothing is missed and the countdown goes on.
  const bool missedRecovery =
      IsLowOnEnergy() && (!timers.HasTimer(RecoveryTimerId) || timers.GetRemainingTime(RecoveryTimerId) <= TimeSpan{});
  if (mode == CurrenciesBarMode::Battle && missedRecovery) {
    CompleteRecovery();
  } else {
    ScheduleRecovery();
  }
  UpdateCounters();
  UpdateCountdown();
}

void CurrenciesBarController::HandleCurrencyChanged(CurrencyType type) {
  UpdateCounters();
  if (type != CurrencyType::Energy) return;
  ScheduleRecovery();
  UpdateCountdown();
}

void CurrenciesBarController::UpdateCounters() {
  ShowCounter(currencyItem1, currentMode == CurrenciesBarMode::Battle ? CurrencyType::Energy : CurrencyType::Coin);
  ShowCounter(currencyItem2, CurrencyType::Premium);
  // The right counter is filled in every mode, but seen only in the shop.
  currencyItem2.root->SetActive(currentMode == CurrenciesBarMode::Shop);
}

const Object* CurrenciesBarController::CounterShowing(CurrencyType type) const {
  // A hidden bar has no counter to offer, whatever its mode.
  if (!GetObject().IsActive()) return nullptr;
  const CurrencyType left = currentMode == CurrenciesBarMode::Battle ? CurrencyType::Energy : CurrencyType::Coin;
  if (type == left) return currencyItem1.root;
  if (type == CurrencyType::Premium && currentMode == CurrenciesBarMode::Shop) return currencyItem2.root;
  return nullptr;
}

void CurrenciesBarController::ShowCounter(const CurrencyUIItem& counter, CurrencyType type) const {
  counter.icon->SetSprite(currencySpritesData->GetSprite(type));
  counter.amountText->SetText(std::to_string(currenciesController->GetShownAmount(type)));
}

void CurrenciesBarController::UpdateCountdown() {
  const TimerService& timers = *TimerService::Instance;
  // Away from the battle menu the label is hidden, though a timer already started keeps running.
  const bool counting = currentMode == CurrenciesBarMode::Battle && IsLowOnEnergy() && timers.HasTimer(RecoveryTimerId);
  recoveryCountdownText->GetObject().SetActive(counting);
  if (!counting) return;
  recoveryCountdownText->SetText("Recovers in " +
                                 UtilityExtensions::CountdownFormat(timers.GetRemainingTime(RecoveryTimerId)));
}

bool CurrenciesBarController::IsLowOnEnergy() const {
  // 29 is low, 30 is not.
  return !currenciesController->HasAmount(CurrencyType::Energy, EnergyThreshold);
}

void CurrenciesBarController::ScheduleRecovery() {
  if (currentMode != CurrenciesBarMode::Battle) return;
  if (IsLowOnEnergy()) {
    // Does nothing while the timer is pending, so spending from 20 down to 10 does not restart the
    // wait. Reaching 30 by any means cancels it below.
    TimerService::Instance->StartTimer(RecoveryTimerId, RecoveryInterval);
  } else {
    TimerService::Instance->CancelTimer(RecoveryTimerId);
  }
}

// Pays in whatever mode the bar is when the timer ends, but the next wait is started only in the
// battle menu.
void CurrenciesBarController::CompleteRecovery() {
  // Computed in 64 bits, since a deeply negative balance would overflow an `int`. A balance of 12
  // lacks 18 and gets 18. A balance of -5 lacks 35, gets 30 and stays low at 25.
  const int64_t missing = int64_t{EnergyThreshold} - currenciesController->GetAmount(CurrencyType::Energy);
  if (missing > 0)
    currenciesController->Add(CurrencyType::Energy, static_cast<int>(std::min<int64_t>(missing, RecoveryAmount)));
  // The service removes a timer before it signals, so a balance that is still low can get a new
  // wait. If the change signal from `Add` has already started one, this call leaves it as it is.
  ScheduleRecovery();
}

}  // namespace cinder
