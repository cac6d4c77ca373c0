/*
 * Keeps the day's offers in _state, hands out rewards for them and replaces them when the day
 * changes. Initialize loads the saved state or begins a new day, and must run before the other
 * methods, since many of them take the special from the front of the list. Changes to the offers
 * follow one order: alter _state, save it, then raise the signals, so that listeners read the
 * finished state. The claiming methods only return the reward; granting it is the caller's part.
 */
#include "game/shop/daily/daily_items_manager.h"

#include "engine/time/time.h"
#include "game/core/save/save_controller.h"
#include "game/core/timers/day_rollover.h"
#include "game/core/wallet/currencies_controller.h"
#include "game/items/progression/equipment_progression_system.h"

namespace cinder {

void DailyItemsSaveData::Describe(Fields& fields) {
  fields("lastRefreshTicks", lastRefreshTicks);
  fields("sectionCount", sectionCount);
  fields("lastSectionDateTicks", lastSectionDateTicks);
  fields("specialAdCount", specialAdCount);
  fields("items", items);
}

void DailyItemsManager::Describe(Fields& fields) { fields.Required("_equipment", _equipment); }

void DailyItemsManager::Initialize() {
  if (!ClaimInstance()) return;
  if (!LoadState()) FullRefresh();
  DayRollover::OnDayRollover.Subscribe(this, [this] {
    if (DailyReset::IsDue(LastRefreshTime())) {
      FullRefresh();
    } else if (BringBackDays()) {
      // The offers are still today's, so only the corrected dates need saving.
      SaveState();
    }
  });
}

int DailyItemsManager::RemainingSectionRefreshes() const {
  // Only a later day is a new one: a clock set back brings the redraws of no day back.
  const bool countedToday = Time::UtcNow().Date() <= _state.lastSectionDateTicks.Date();
  // With 3 redraws used today 17 are left. On a later UTC day the stored 3 is ignored and all 20
  // are back.
  return MaxDailySectionRefreshes - (countedToday ? _state.sectionCount : 0);
}

std::shared_ptr<IReward> DailyItemsManager::ClaimSpecialFreeReward() {
  if (!IsSpecialFreeAvailable()) return nullptr;
  _state.items.front().freeAvailable = false;
  CommitSpecialClaim();
  return SpecialReward();
}

std::shared_ptr<IReward> DailyItemsManager::ClaimSpecialAdReward() {
  DailyItemData& special = _state.items.front();
  // Adverts count only once the free claim has been made.
  if (special.freeAvailable || !special.HasAdClaims()) return nullptr;
  ++special.adWatchCount;
  CommitSpecialClaim();
  return SpecialReward();
}

std::shared_ptr<IReward> DailyItemsManager::PurchaseFragment(std::string_view id) {
  const auto offer = std::ranges::find(_state.items, id, &DailyItemData::id);
  if (offer == _state.items.end() || offer->category != DailyItemCategory::Fragment || offer->isPurchased)
    return nullptr;
  // Taking the money is the last check: nothing after it may refuse the purchase.
  if (!CurrenciesController::Instance->Subtract(offer->currency, offer->price)) return nullptr;
  offer->isPurchased = true;
  // Built before the signal below, as a listener that redrew the list would leave the iterator
  // dangling.
  auto reward =
      std::make_shared<FragmentReward>(_equipment->GetItemProgress(offer->itemType), offer->amount, *_equipment);
  SaveState();
  OnItemsUpdated.Raise();
  return reward;
}

bool DailyItemsManager::RefreshSectionByAd() {
  if (!CanSectionRefreshByAd()) return false;
  // Going through the remaining number restarts an old count: 20 - 20 + 1 = 1 on a new day, 20 -
  // 17 + 1 = 4 after three today. It has to be worked out before the date below moves.
  _state.sectionCount = MaxDailySectionRefreshes - RemainingSectionRefreshes() + 1;
  // A day ahead that the count was begun on keeps it, or that day would give its redraws again.
  _state.lastSectionDateTicks = std::max(_state.lastSectionDateTicks, Time::UtcNow());
  RedrawFragments();
  SaveState();
  OnItemsUpdated.Raise();
  OnSectionRefreshed.Raise();
  OnDailySectionCountChanged.Raise(RemainingSectionRefreshes());
  return true;
}

void DailyItemsManager::FullRefresh() {
  // The fields not named here, the two counts, return to 0.
  _state = {.lastRefreshTicks = DailyReset::Today(),
            .lastSectionDateTicks = Time::UtcNow(),
            .items = {DailyItemData::Special()}};
  RedrawFragments();
  SaveState();
  OnItemsUpdated.Raise();
  OnSpecialFreeAvailabilityChanged.Raise();
  OnDailySectionCountChanged.Raise(RemainingSectionRefreshes());
}

bool DailyItemsManager::LoadState() {
  _state = SaveController::Instance->LoadData<DailyItemsSaveData>(SaveKey_State);
  // The dates are corrected first, because the expiry below is judged by them.
  const bool broughtBack = BringBackDays();
  const bool expired =
      DailyReset::IsDue(LastRefreshTime()) || Time::UtcNow() - LastRefreshTime() >= TimeSpan::FromDays(1);
  if (expired || !DailyItemData::AreSound(_state.items, *_equipment)) return false;
  // Only after the checks: SaveState reads the front of the list, which may be empty until
  // AreSound has passed it.
  if (broughtBack) SaveState();
  // A saved count of -5 would otherwise leave 25 redraws, and the same goes for the adverts below.
  _state.sectionCount = std::clamp(_state.sectionCount, 0, MaxDailySectionRefreshes);
  int& adClaims = _state.items.front().adWatchCount;
  adClaims = std::clamp(adClaims, 0, DailyItemData::MaxAdCount);
  return true;
}

bool DailyItemsManager::BringBackDays() {
  bool moved = DailyReset::BringBack(_state.lastRefreshTicks);
  const DateTime tomorrow = Time::UtcNow() + TimeSpan::FromDays(1);
  // On the 10th, a redraw day of the 15th becomes the 11th, while the 11th itself stays.
  // Uncorrected, the old count would hold through the 15th.
  if (_state.lastSectionDateTicks.Date() > tomorrow.Date()) {
    _state.lastSectionDateTicks = tomorrow;
    moved = true;
  }
  return moved;
}

void DailyItemsManager::RedrawFragments() {
  // Keeps the special, which must already be in front, and drops the fragments. If nothing can be
  // drawn, it stays alone.
  _state.items.resize(1);
  for (DailyItemData& offer : DailyItemData::DrawFragmentOffers(*_equipment)) _state.items.push_back(std::move(offer));
}

std::shared_ptr<IReward> DailyItemsManager::SpecialReward() const {
  return std::make_shared<CurrencyReward>(CurrencyType::Premium, _state.items.front().amount, *_equipment);
}

void DailyItemsManager::SaveState() {
  _state.specialAdCount = _state.items.front().adWatchCount;
  SaveController::Instance->SaveData(SaveKey_State, _state, Flush::Now);
}

void DailyItemsManager::CommitSpecialClaim() {
  SaveState();
  OnSpecialFreeAvailabilityChanged.Raise();
  OnItemsUpdated.Raise();
}

}  // namespace cinder
