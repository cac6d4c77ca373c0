#pragma once

#include <span>
#include <vector>

#include "engine/content/asset.h"

namespace cinder {

class Template;

/// The items that the belt offers a new player, level by level and in this order, before it turns to chance.
class TutorialBeltConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  /// Empty for a level without an entry.
  std::span<const Template* const> GetPrefabsForLevel(int levelIndex) const;

 private:
  struct LevelEntry {
    int levelIndex = 0;
    std::vector<const Template*> prefabs;

    void Describe(Fields& fields);
  };

  std::vector<LevelEntry> levels;
};

}  // namespace cinder
