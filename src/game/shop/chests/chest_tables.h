#pragma once

#include <vector>

#include "game/rewards/reward_factory.h"

namespace cinder {

class ChapterChestsConfig;

enum class ShopChest { Large, Mega };

/// What the shop's two chests hold at each chest level.
class ChestTables : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  /// The last level that both tables have.
  int LastLevel() const;
  /// A level beyond the last has the last one's.
  const std::vector<ChestRewardEntry>& Contents(ShopChest chest, int level) const;

 private:
  const ChapterChestsConfig* largeChestConfig = nullptr;  // in both, a chest for each level from 1 up
  const ChapterChestsConfig* megaChestConfig = nullptr;
};

}  // namespace cinder
