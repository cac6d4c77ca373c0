#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "game/tutorial/training_stage.h"

namespace cinder {

struct Sprite;

/// Who says what at one stage.
struct TrainingStageEntry {
  void Describe(Fields& fields);

  TrainingStage stage{};
  std::string message;
  const Sprite* sergeantPortrait = nullptr;
  std::string portraitName;
};

/// The messages of the tutorial.
class TutorialConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  /// An empty entry for a stage without one.
  TrainingStageEntry GetEntry(TrainingStage stage) const;

 private:
  std::vector<TrainingStageEntry> stages;
};

/// The English messages.
class TutorialConfig_Default_EN : public TutorialConfig {};

}  // namespace cinder
