#include "game/tutorial/tutorial_config.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace cinder {

void TrainingStageEntry::Describe(Fields& fields) {
  fields.Required("stage", stage);
  fields("message", message);
  fields("sergeantPortrait", sergeantPortrait);
  fields("portraitName", portraitName);
}

void TutorialConfig::Describe(Fields& fields) { fields("stages", stages); }

TrainingStageEntry TutorialConfig::GetEntry(TrainingStage stage) const {
  const auto entry = std::ranges::find(stages, stage, &TrainingStageEntry::stage);
  return entry != stages.end() ? *entry : TrainingStageEntry{};
}

void TutorialBeltConfig::LevelEntry::Describe(Fields& fields) {
  fields.Required("levelIndex", levelIndex);
  fields("prefabs", prefabs);
}

void TutorialBeltConfig::Describe(Fields& fields) { fields("levels", levels); }

std::vector<const Template*> TutorialBeltConfig::GetPrefabsForLevel(int levelIndex) const {
  const auto entry = std::ranges::find(levels, levelIndex, &LevelEntry::levelIndex);
  return entry != levels.end() ? entry->prefabs : std::vector<const Template*>{};
}

}  // namespace cinder
