/*
 * Shows the manager's offers in a row of slots, with the redraws left and a countdown. It keeps no
 * offers of its own: signals from the manager refill the slots, while limit and countdown are also
 * checked on every update. The redraw button goes through an advert to the manager, and the new
 * offers come back by the same signals.
 */
#include "game/shop/daily/daily_items_section.h"

#include "engine/content/fields.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/adverts/pay_with_advert.h"
#include "game/core/timers/time_format.h"
#include "game/shop/daily/daily_item_slot.h"
#include "game/shop/daily/daily_items_manager.h"

namespace cinder {

void DailyItemsSection::Describe(Fields& fields) {
  fields.Required("slots", slots);
  fields.Required("refreshButton", refreshButton);
  fields.Required("timerText", timerText);
  fields.Required("dailyLimitText", dailyLimitText);
}

void DailyItemsSection::OnEnable() {
  DailyItemsManager& manager = *DailyItemsManager::Instance;
  manager.OnItemsUpdated.Subscribe(WhileEnabled(), [this] { FillSlots(); });
  manager.OnSpecialFreeAvailabilityChanged.Subscribe(WhileEnabled(), [this] { FillSlots(); });
  manager.OnSectionRefreshed.Subscribe(WhileEnabled(), [this] { UpdateLimit(); });
  manager.OnDailySectionCountChanged.Subscribe(WhileEnabled(), [this](int /*left*/) { UpdateLimit(); });
  refreshButton->OnClick.Subscribe(WhileEnabled(), [this] { OnRefreshClicked(); });
  // Signals raised while the section was disabled were missed, so everything is shown afresh.
  FillSlots();
  UpdateLimit();
  UpdateCountdown();
}

void DailyItemsSection::OnUpdate(Seconds /*deltaTime*/) {
  UpdateLimit();  // nothing announces a new UTC day
  UpdateCountdown();
}

void DailyItemsSection::FillSlots() {
  const std::vector<DailyItemData>& offers = DailyItemsManager::Instance->GetItems();
  // Slots without an offer are hidden: with eight slots and the special alone, the last seven go.
  // Offers beyond the last slot are not shown.
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i]->GetObject().SetActive(i < offers.size());
    if (i < offers.size()) slots[i]->Setup(offers[i]);
  }
}

void DailyItemsSection::UpdateLimit() {
  const int remaining = DailyItemsManager::Instance->RemainingSectionRefreshes();
  // This runs on every update, so label and button are touched only on a change. The empty
  // optional differs from any number, which lets the first call through.
  if (std::exchange(_shownLimit, remaining) == remaining) return;
  dailyLimitText->SetText(fmt::format("Daily limits: {}", remaining));
  refreshButton->SetInteractable(remaining > 0);
}

void DailyItemsSection::UpdateCountdown() {
  // The refresh time is the local midnight that began the day, so at 18:00 on a 24-hour day 6
  // hours are shown.
  const DateTime end = DailyItemsManager::Instance->LastRefreshTime() + TimeSpan::FromDays(1);
  timerText->SetText(UtilityExtensions::CountdownFormat(end - Time::UtcNow()));
}

void DailyItemsSection::OnRefreshClicked() {
  // The manager checks the limit again here, as the day's redraws may have changed since the
  // click.
  const auto redraw = [] { DailyItemsManager::Instance->RefreshSectionByAd() ? UiSound::Click() : UiSound::Error(); };
  PayWithAdvert(this, "daily_section_refresh", {refreshButton}, redraw, UiSound::Error);
}

}  // namespace cinder
