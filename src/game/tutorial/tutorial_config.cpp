/*
 * Describes the tutorial's message entries to the content loader and looks them up by stage.
 */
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
  // If a stage is listed twice, the first entry wins. The caller gets a copy.
  const auto entry = std::ranges::find(stages, stage, &TrainingStageEntry::stage);
  return entry != stages.end() ? *entry : TrainingStageEntry{};
}

}  // namespace cinder
