/*
 * Looks up a level's fixed list of item templates; should two entries share a level index, the
 * first in the asset's order is the one used.
 */
#include "game/garage/belt/tutorial_belt_config.h"

#include "engine/content/fields.h"

namespace cinder {

void TutorialBeltConfig::LevelEntry::Describe(Fields& fields) {
  fields.Required("levelIndex", levelIndex);
  fields.Required("prefabs", prefabs);
}

void TutorialBeltConfig::Describe(Fields& fields) { fields("levels", levels); }

std::span<const Template* const> TutorialBeltConfig::GetPrefabsForLevel(int levelIndex) const {
  const auto found = std::ranges::find(levels, levelIndex, &LevelEntry::levelIndex);
  if (found == levels.end()) return {};
  return found->prefabs;
}

}  // namespace cinder
