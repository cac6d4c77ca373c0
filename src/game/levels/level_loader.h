#pragma once

#include <memory>

#include "engine/content/template.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "game/levels/chapter_data.h"

namespace cinder {

class LevelController;

/// What the level loader needs to know of the map.
class IChapterSelection {
 public:
  virtual ~IChapterSelection() = default;

  virtual int GetSelectedChapterIndex() const = 0;
  /// The number under which the player knows the slot's chapter; it grows with every cycle of the map.
  virtual int GetDisplayNumber(int slot) const = 0;
};

/// Knows which chapter and level are current, and creates and unloads that level. Indices count from 0.
class LevelLoader : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnDestroy() override;
  /// Without one, the current chapter counts as the selected one and chapters are numbered from 1.
  void SetChapterSelection(IChapterSelection& selection) { _selection = selection; }

  ChaptersCollection* ChaptersList() const { return chaptersCollection; }
  int GetChaptersCount() const { return chaptersCollection->Count(); }
  bool IsValidChapterIndex(int index) const { return chaptersCollection->Find(index) != nullptr; }
  /// Throws `std::out_of_range` for an index that is not valid.
  ChapterData& GetChapterData(int chapterIndex) const;
  ChapterData* GetCurrentChapterData() const { return chaptersCollection->Find(currentChapterIndex); }
  int CurrentChapterNumber() const;
  void SetCurrentChapter(int chapterIndex);
  /// For the start of a raid: the first level of the selected chapter.
  void InitializeChapterData();

  int CurrentLevelIndex() const { return currentLevelIndex; }
  int CurrentLevelNumber() const { return currentLevelIndex + 1; }
  void SetCurrentLevelIndex(int index);
  void ClampLevelIndex();
  bool HasNextLevel() const;
  /// Steps on after a won level, which counts toward the chapter's best progress.
  void AdvanceToNextLevelData();

  /// Builds the current level out of sight, a little each frame, for `CreateLevelInstance` to place. The routine ends
  /// when only placing is left.
  Routine PrepareLevelInstance();
  /// Replaces the level that stands, if any, by the current one: the prepared copy when there is one.
  void CreateLevelInstance();
  void InitializeLevel();
  /// Null while no level stands.
  LevelController* CurrentLevelController() const { return currentLevelController; }
  void UnloadCurrentLevel();
  /// For the end of a raid.
  void ResetState();

 private:
  /// Clamps the index and lets the lower rooms know where the raid stands.
  void MoveToLevel(int index);

  ChaptersCollection* chaptersCollection = nullptr;
  Ref<Object> levelSpawnPoint;
  int currentChapterIndex = 0;
  int currentLevelIndex = 0;
  Ref<Object> currentLevelInstance;
  Ref<LevelController> currentLevelController;
  Ref<IChapterSelection> _selection;
  std::unique_ptr<StagedBuild> _prepared;
};

}  // namespace cinder
