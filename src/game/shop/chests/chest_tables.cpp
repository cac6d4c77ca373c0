/*
 * Looks up what a chest holds from one config for each kind, within the levels that both configs
 * cover.
 */
#include "game/shop/chests/chest_tables.h"

#include "game/chapters/chests/chest_config.h"

namespace cinder {

void ChestTables::Describe(Fields& fields) {
  fields.Required("largeChestConfig", largeChestConfig);
  fields.Required("megaChestConfig", megaChestConfig);
}

void ChestTables::Validate() {
  if (LastLevel() < 1) throw ContentError("both chests need contents for level 1");
}

int ChestTables::LastLevel() const {
  // With 10 levels in one config and 8 in the other, the last level is 8.
  return static_cast<int>(std::min(largeChestConfig->chests.size(), megaChestConfig->chests.size()));
}

const std::vector<ChestRewardEntry>& ChestTables::Contents(ShopChest chest, int level) const {
  const ChapterChestsConfig& table = chest == ShopChest::Large ? *largeChestConfig : *megaChestConfig;
  // Levels count from 1 and the list from 0: with 8 levels, level 9 reads index 7 and level 0
  // reads index 0.
  return table.chests.at(std::max(std::min(level, LastLevel()), 1) - 1).rewards;
}

}  // namespace cinder
