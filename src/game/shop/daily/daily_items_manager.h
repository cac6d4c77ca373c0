#pragma once

#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "engine/scene/single_instance.h"
#include "game/rewards/reward.h"
#include "game/shop/daily/daily_item_data.h"

namespace cinder {

/// The saved state of the daily items.
struct DailyItemsSaveData {
  void Describe(Fields& fields);

  DateTime lastRefreshTicks;      // the local midnight, in UTC, of the day that the offers are for
  int sectionCount = 0;           // redraws used
  DateTime lastSectionDateTicks;  // on this UTC day
  int specialAdCount = 0;         // a copy of the special's count, never read back
  std::vector<DailyItemData> items;
};

/// Owns the shop's offers of the day. They follow the local day, and the limit on redrawing them the UTC day.
class DailyItemsManager : public Component, public SingleInstance<DailyItemsManager> {
 public:
  static constexpr std::string_view SaveKey_State = "DailyItemsManagerState";
  static constexpr int MaxDailySectionRefreshes = 20;

  /// After any change to the offers.
  Signal<> OnItemsUpdated;
  /// After the special has been claimed, and when a day's new one comes.
  Signal<> OnSpecialFreeAvailabilityChanged;
  /// After the fragment offers have been redrawn for an advert.
  Signal<> OnSectionRefreshed;
  /// With the redraws left, whenever they change.
  Signal<int> OnDailySectionCountChanged;

  void Describe(Fields& fields) override;
  void Initialize();

  /// The special comes first.
  const std::vector<DailyItemData>& GetItems() const { return _state.items; }
  const EquipmentProgressionSystem& Equipment() const { return *_equipment; }
  DateTime LastRefreshTime() const { return _state.lastRefreshTicks; }
  bool IsSpecialFreeAvailable() const { return !_state.items.empty() && _state.items.front().freeAvailable; }
  int RemainingSectionRefreshes() const;
  bool CanSectionRefreshByAd() const { return RemainingSectionRefreshes() > 0; }

  // Each answers with the reward, for the caller to pay out, or with null and no change.
  std::shared_ptr<IReward> ClaimSpecialFreeReward();
  std::shared_ptr<IReward> ClaimSpecialAdReward();
  std::shared_ptr<IReward> PurchaseFragment(std::string_view id);

  /// Draws the fragment offers anew; false if the day's redraws are used up.
  bool RefreshSectionByAd();
  /// Begins a new day.
  void FullRefresh();

 private:
  /// False if there is nothing of today's to go on with.
  bool LoadState();
  /// An offer day or a redraw day after tomorrow, left by a session with the clock ahead, becomes tomorrow. True if
  /// either moved.
  bool BringBackDays();
  void RedrawFragments();
  std::shared_ptr<IReward> SpecialReward() const;
  void SaveState();
  /// Saves a claim of the special and announces it.
  void CommitSpecialClaim();

  EquipmentProgressionSystem* _equipment = nullptr;
  DailyItemsSaveData _state;
};

}  // namespace cinder
