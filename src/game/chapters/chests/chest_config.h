#pragma once

#include <vector>

#include "game/rewards/reward_factory.h"

namespace cinder {

/// One chest: what earns it, and what it holds.
struct ChestConfig {
  int requiredLevel = 0;  // levels won in one raid
  std::vector<ChestRewardEntry> rewards;

  void Describe(Fields& fields) {
    fields("requiredLevel", requiredLevel);
    fields("rewards", rewards);
  }
};

/// A row of chests, in the order in which they stand.
class ChapterChestsConfig : public Asset {
 public:
  void Describe(Fields& fields) override { fields("chests", chests); }

  std::vector<ChestConfig> chests;
};

}  // namespace cinder
