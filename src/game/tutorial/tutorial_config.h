#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "game/tutorial/training_stage.h"

namespace cinder {

class Template;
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
class TutorialConfig_Default_EN : public TutorialConfig {};  // NOLINT(readability-identifier-naming)

/// What the belt offers in the first levels, in place of chance.
class TutorialBeltConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  /// Item templates; none for a level without an entry.
  std::vector<const Template*> GetPrefabsForLevel(int levelIndex) const;

 private:
  struct LevelEntry {
    void Describe(Fields& fields);

    int levelIndex = 0;
    std::vector<const Template*> prefabs;
  };

  std::vector<LevelEntry> levels;
};

}  // namespace cinder
