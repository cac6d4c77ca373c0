#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace cinder {

class Template;

/// One chapter: its levels in playing order, and how far the player has come in it in the present cycle.
class ChapterData {
 public:
  void Describe(Fields& fields);

  const std::string& ChapterName() const { return chapterName; }
  int TotalLevels() const { return static_cast<int>(levelPrefabs.size()); }
  /// The first level for an index outside the list; null if there are no levels.
  const Template* GetLevelPrefabSafe(int index) const;

  /// The most levels won in one raid.
  int BestProgress() const { return bestProgress; }
  /// The chapter is completed.
  bool MaxProgressReached() const { return maxProgressReached; }
  bool IsUnlocked() const { return isUnlocked; }

  /// Keeps the better of the two, and completes the chapter once every level is won.
  void UpdateProgress(int newProgress);
  void SetBestProgress(int progress) { bestProgress = progress; }
  void UnlockChapter() { isUnlocked = true; }
  void MarkAsCompleted() { maxProgressReached = true; }
  /// Locked, with no progress.
  void ResetChapter();

 private:
  std::string chapterName;
  std::vector<const Template*> levelPrefabs;
  int bestProgress = 0;
  bool maxProgressReached = false;
  bool isUnlocked = false;
};

/// The campaign: one chapter for each slot of the map.
class ChaptersCollection : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  std::vector<ChapterData>& Chapters() { return chapters; }
  int Count() const { return static_cast<int>(chapters.size()); }
  /// Null for a slot that the collection does not have.
  ChapterData* Find(int slot);
  void ResetAllChapters(bool unlockFirst);

 private:
  std::vector<ChapterData> chapters;
};

}  // namespace cinder
