#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "game/items/item_type.h"

namespace cinder {

/// The price of one upgrade.
struct UpgradePriceData {
  int coinCost = 0;
  int fragmentCost = 0;

  void Describe(Fields& fields);
};

/// What upgrades cost, by rarity. Each list begins with the upgrade to level 2.
class ItemUpgradePriceTable : public Asset {
 public:
  void Describe(Fields& fields) override;

  /// The price of reaching `level`; null if there is none.
  const UpgradePriceData* GetPriceForRarityAndLevel(CardRarity rarity, int level) const;

 private:
  const std::vector<UpgradePriceData>* PricesOf(CardRarity rarity) const;

  std::vector<UpgradePriceData> greenPrices;
  std::vector<UpgradePriceData> bluePrices;
  std::vector<UpgradePriceData> purplePrices;
};

}  // namespace cinder
