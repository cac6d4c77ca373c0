/*
 * Tracks how far the player has come in each chapter and hands out its level templates. Content
 * checks reject an empty campaign or a chapter without levels, while the lookups still cope with
 * bad indices. Unlocking is separate from progress: completing a chapter here does not open the
 * next one.
 */
#include "game/levels/chapter_data.h"

#include "engine/content/fields.h"
#include "game/core/game_logger.h"

namespace cinder {

void ChapterData::Describe(Fields& fields) {
  fields.Required("chapterName", chapterName);
  fields("levelPrefabs", levelPrefabs);
}

const Template* ChapterData::GetLevelPrefabSafe(int index) const {
  if (levelPrefabs.empty()) {
    GameLogger::LogWarning("LevelPrefabs пуст или не задан.");
    return nullptr;
  }
  if (index < 0 || index >= TotalLevels()) {
    GameLogger::LogWarning("Некорректный индекс уровня: {}. Возвращаем префаб с индексом 0.", index);
    return levelPrefabs.front();
  }
  return levelPrefabs[static_cast<size_t>(index)];
}

// Progress counts levels won, not an index. In a chapter of 5 with a best of 3, a 2 changes
// nothing, a 4 is kept, and a 5 also completes the chapter.
void ChapterData::UpdateProgress(int newProgress) {
  if (bestProgress >= newProgress) return;
  bestProgress = newProgress;
  if (newProgress >= TotalLevels()) MarkAsCompleted();
}

void ChapterData::ResetChapter() {
  bestProgress = 0;
  maxProgressReached = false;
  isUnlocked = false;
}

void ChaptersCollection::Describe(Fields& fields) { fields.Required("chapters", chapters); }

void ChaptersCollection::Validate() {
  if (chapters.empty()) throw ContentError("a campaign needs at least one chapter");
  for (const ChapterData& chapter : chapters) {
    if (chapter.TotalLevels() == 0) throw ContentError(fmt::format("'{}' has no levels", chapter.ChapterName()));
  }
}

ChapterData* ChaptersCollection::Find(int slot) {
  return slot >= 0 && slot < Count() ? &chapters[static_cast<size_t>(slot)] : nullptr;
}

void ChaptersCollection::ResetAllChapters(bool unlockFirst) {
  for (ChapterData& chapter : chapters) chapter.ResetChapter();
  // Must follow the loop, which locks every chapter, the first included.
  if (unlockFirst && !chapters.empty()) chapters.front().UnlockChapter();
}

}  // namespace cinder
