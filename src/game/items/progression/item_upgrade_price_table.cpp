/*
 * Finds an upgrade's price by picking the list for the item's rarity and indexing it by the target
 * level. A level or rarity that makes no sense is logged and gives null, while a level past the
 * end of its list gives null silently.
 */
#include "game/items/progression/item_upgrade_price_table.h"

#include "engine/content/fields.h"
#include "game/core/game_logger.h"

namespace cinder {

void UpgradePriceData::Describe(Fields& fields) {
  fields("coinCost", coinCost);
  fields("fragmentCost", fragmentCost);
}

void ItemUpgradePriceTable::Describe(Fields& fields) {
  fields("greenPrices", greenPrices);
  fields("bluePrices", bluePrices);
  fields("purplePrices", purplePrices);
}

const UpgradePriceData* ItemUpgradePriceTable::GetPriceForRarityAndLevel(CardRarity rarity, int level) const {
  if (level < 2) {
    GameLogger::LogWarning("Некорректный уровень апгрейда: {}", level);
    return nullptr;
  }
  const auto* prices = PricesOf(rarity);
  // Level 2 is entry 0, so with four entries level 5 reads entry 3 and level 6 gives null. The
  // check above keeps the index from going negative, which this comparison would let through.
  return prices != nullptr && level - 2 < std::ssize(*prices) ? &(*prices)[level - 2] : nullptr;
}

const std::vector<UpgradePriceData>* ItemUpgradePriceTable::PricesOf(CardRarity rarity) const {
  switch (rarity) {
    case CardRarity::Green: return &greenPrices;
    case CardRarity::Blue: return &bluePrices;
    case CardRarity::Purple: return &purplePrices;
  }
  GameLogger::LogWarning("Неизвестная редкость: {}", rarity);
  return nullptr;
}

}  // namespace cinder
