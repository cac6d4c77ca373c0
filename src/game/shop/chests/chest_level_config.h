#pragma once

#include <vector>

#include "engine/content/fields.h"

namespace cinder {

/// How much experience each level of the shop's chests takes.
class ChestLevelConfig : public Asset {
 public:
  void Describe(Fields& fields) override { fields("requiredTotalExp", requiredTotalExp); }
  void Validate() override {
    if (std::ranges::any_of(requiredTotalExp, [](int experience) { return experience <= 0; })) {
      throw ContentError("every chest level must take some experience");
    }
  }

  int MaxLevel() const { return static_cast<int>(requiredTotalExp.size()) + 1; }
  bool IsMaxLevel(int level) const { return level >= MaxLevel(); }
  /// 0 for a level with no next one.
  int GetExpForNextLevel(int level) const { return level >= 1 && !IsMaxLevel(level) ? requiredTotalExp[level - 1] : 0; }

 private:
  std::vector<int> requiredTotalExp;  // from level 1 to 2, from 2 to 3, and so on
};

}  // namespace cinder
