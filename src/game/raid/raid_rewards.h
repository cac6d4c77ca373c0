#pragma once

#include "game/rewards/reward_factory.h"

namespace cinder {

/// What a raid in one chapter pays. Chances are in percent; a "Frag" range is the size of one pile of fragments.
struct ChapterRewardSettings {
  int coinsLose = 40;
  int coinsWin = 100;
  IntRange greenFragLose{1, 2};
  IntRange greenFragWin{3, 5};
  IntRange greenItemsQuantity{2, 3};  // piles
  int blueChanceWin = 50;
  IntRange blueFragWin{1, 2};
  IntRange blueItemsQuantityWin{1, 2};  // tries
  int blueChanceLose = 30;
  IntRange blueFragLose{1, 1};
  IntRange blueItemsQuantityLose{0, 1};
  int purpleChanceWin = 25;
  IntRange purpleFragWin{1, 1};
  int purpleChanceLose = 5;
  IntRange purpleFragLose{1, 1};
  float coinMultiplier = 1;
  float fragmentMultiplier = 1;

  void Describe(Fields& fields);
};

/// What raids pay, chapter by chapter.
class RaidRewardConfig : public Asset {
 public:
  void Describe(Fields& fields) override { fields("chapters", chapters); }
  /// Chapters beyond the list pay as its last. Null, with an error line, if it is empty.
  const ChapterRewardSettings* GetSettingsForChapter(int chapterNumber) const;

 private:
  std::vector<ChapterRewardSettings> chapters;
};

/// Draws the rewards of a raid that has been won or lost.
class RaidRewardCalculator : public Component {
 public:
  void Describe(Fields& fields) override;
  Rewards GenerateRewards(bool isWin) const;

 private:
  static int GetCurrentChapter();

  EquipmentProgressionSystem* equipment = nullptr;
  const RaidRewardConfig* rewardConfig = nullptr;
};

}  // namespace cinder
