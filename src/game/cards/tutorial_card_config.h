#pragma once

#include <vector>

#include "game/cards/card_config.h"
#include "game/tutorial/training_stage.h"

namespace cinder {

/// What one level-up offers for as long as a tutorial stage is still to be completed.
struct TutorialCardEntry {
  int playerLevel = 0;
  TrainingStage prerequisite{};
  CardList cards;

  void Describe(Fields& fields);
};

/// The offers that the tutorial makes in place of chance.
class TutorialCardConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  /// The first entry for that level whose stage is not complete, if any.
  const TutorialCardEntry* GetEntryFor(int playerLevel) const;

 private:
  std::vector<TutorialCardEntry> entries;
};

}  // namespace cinder
