#pragma once

#include <string>
#include <vector>

#include "game/core/wallet/currency_type.h"
#include "game/items/item_type.h"

namespace cinder {

class EquipmentProgressionSystem;
class Fields;

NAMED_ENUM(DailyItemCategory, SpecialFree, Fragment);

/// One of the day's offers, as it is shown and saved: the special's diamonds, or fragments of an item.
struct DailyItemData {
  static constexpr int MaxAdCount = 10;
  static constexpr int FragmentOffers = 7;

  static DailyItemData Special();
  /// Of the player's unlocked items; none if there are none.
  static std::vector<DailyItemData> DrawFragmentOffers(const EquipmentProgressionSystem& equipment);
  /// Whether a loaded list could be a day's offers: the special, then fragments that exist, at a price.
  static bool AreSound(const std::vector<DailyItemData>& offers, const EquipmentProgressionSystem& equipment);

  void Describe(Fields& fields);
  bool HasAdClaims() const { return adWatchCount < MaxAdCount; }

  std::string id;
  DailyItemCategory category = DailyItemCategory::SpecialFree;
  ItemType itemType{};
  int amount = 0;
  CurrencyType currency = CurrencyType::Premium;  // of the price; for the special, of the gift
  int price = 0;
  bool isPurchased = false;
  int adWatchCount = 0;
  bool freeAvailable = false;
};

}  // namespace cinder
