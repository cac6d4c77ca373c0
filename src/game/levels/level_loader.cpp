/*
 * Tracks which chapter and level are current and turns that pair into a standing level. Index
 * changes end in `MoveToLevel`, which clamps the level and copies the position into the shared
 * `RaidContext`. `InitializeChapterData` selects the chapter, `PrepareLevelInstance` may then
 * build the level over several frames, `CreateLevelInstance` puts it in the scene and
 * `InitializeLevel` starts its controller. Preparing is optional, since creation falls back to
 * building on the spot.
 */
#include "game/levels/level_loader.h"

#include <stdexcept>

#include "engine/content/fields.h"
#include "game/core/game_logger.h"
#include "game/items/raid_context.h"
#include "game/levels/level_controller.h"

namespace cinder {

void LevelLoader::Describe(Fields& fields) {
  fields.Required("chaptersCollection", chaptersCollection);
  fields.Required("levelSpawnPoint", levelSpawnPoint);
}

void LevelLoader::OnDestroy() {
  // While hooks run, a copy that was being prepared can still be thrown away; once the scene frees things, it cannot.
  _prepared.reset();
}

ChapterData& LevelLoader::GetChapterData(int chapterIndex) const {
  ChapterData* chapter = chaptersCollection->Find(chapterIndex);
  if (chapter == nullptr) throw std::out_of_range("chapterIndex");
  return *chapter;
}

int LevelLoader::CurrentChapterNumber() const {
  return _selection ? _selection->GetDisplayNumber(currentChapterIndex) : currentChapterIndex + 1;
}

// The level index carries over and is clamped to the new chapter: index 7 becomes 4 in a chapter
// of five levels. An invalid chapter changes nothing.
void LevelLoader::SetCurrentChapter(int chapterIndex) {
  if (!IsValidChapterIndex(chapterIndex)) {
    GameLogger::LogError("LevelLoader: Попытка установить невалидную главу!");
    return;
  }
  currentChapterIndex = chapterIndex;
  ClampLevelIndex();
  GameLogger::Log("LevelLoader: Текущая глава = {}", chapterIndex + 1);
}

void LevelLoader::InitializeChapterData() {
  const int selected = _selection ? _selection->GetSelectedChapterIndex() : currentChapterIndex;
  if (!IsValidChapterIndex(selected)) {
    GameLogger::LogError("LevelLoader: Неверный индекс главы (#{}).", selected);
    return;
  }
  currentChapterIndex = selected;
  MoveToLevel(0);
  GameLogger::Log("LevelLoader: Загружены данные главы {}. Текущий уровень: 1 из {}", selected + 1,
                  GetChapterData(selected).TotalLevels());
}

void LevelLoader::MoveToLevel(int index) {
  const ChapterData* chapter = GetCurrentChapterData();
  // A chapter that is null or empty gives 0 here, because `std::clamp` needs an upper bound that
  // is not below the lower one. With five levels, 9 becomes 4 and -1 becomes 0.
  const int last = chapter != nullptr ? std::max(chapter->TotalLevels() - 1, 0) : 0;
  currentLevelIndex = std::clamp(index, 0, last);
  // Worked out from `currentChapterIndex`, so callers set the chapter before they move the level.
  RaidContext::Get().chapterNumber = CurrentChapterNumber();
  RaidContext::Get().levelIndex = currentLevelIndex;
}

void LevelLoader::ClampLevelIndex() { MoveToLevel(currentLevelIndex); }

void LevelLoader::SetCurrentLevelIndex(int index) {
  MoveToLevel(index);
  GameLogger::Log("LevelLoader: Установлен currentLevelIndex = {}", currentLevelIndex);
}

bool LevelLoader::HasNextLevel() const {
  const ChapterData* chapter = GetCurrentChapterData();
  return chapter != nullptr && currentLevelIndex < chapter->TotalLevels() - 1;
}

void LevelLoader::AdvanceToNextLevelData() {
  if (!HasNextLevel()) {
    GameLogger::Log("LevelLoader: Глава завершена!");
    return;
  }
  MoveToLevel(currentLevelIndex + 1);
  ChapterData& chapter = GetChapterData(currentChapterIndex);
  // The index has already moved on: winning the level at index 2 reports 3. Winning the last level
  // returns above and reports nothing here.
  chapter.UpdateProgress(currentLevelIndex);
  GameLogger::Log("LevelLoader: Следующий уровень — {} / {}", CurrentLevelNumber(), chapter.TotalLevels());
}

Routine LevelLoader::PrepareLevelInstance() {
  _prepared.reset();
  const ChapterData* chapter = GetCurrentChapterData();
  // Whatever is amiss is left for CreateLevelInstance to say.
  if (chapter == nullptr || currentLevelIndex < 0 || currentLevelIndex >= chapter->TotalLevels()) co_return;
  const Template* level = chapter->GetLevelPrefabSafe(currentLevelIndex);
  if (level == nullptr) co_return;
  _prepared = std::make_unique<StagedBuild>(*level);
  const StagedBuild* prepared = _prepared.get();
  do {
    // Waiting comes before the first `Step`, so the call itself only sets the build up. If
    // `_prepared` was emptied during the wait, the comparison fails first and `Step` is not called
    // on null.
    co_await NextFrame();
  } while (_prepared.get() == prepared && !_prepared->Step());
}

void LevelLoader::CreateLevelInstance() {
  const ChapterData* chapter = GetCurrentChapterData();
  if (chapter == nullptr) {
    GameLogger::LogError("LevelLoader: Current chapter is null.");
    return;
  }
  if (chapter->TotalLevels() == 0) {
    GameLogger::LogError("LevelLoader: В главе нет уровней.");
    return;
  }
  ClampLevelIndex();
  // The old level goes before the new one is looked up, so a missing prefab leaves no level
  // standing.
  UnloadCurrentLevel();
  const Template* level = chapter->GetLevelPrefabSafe(currentLevelIndex);
  if (level == nullptr) {
    GameLogger::LogError("LevelLoader: Префаб уровня {} отсутствует!", currentLevelIndex);
    return;
  }
  // Taken out of the member, so the copy is used once at most. One prepared for another level
  // fails the `Source` test and is freed when this method returns.
  const std::unique_ptr<StagedBuild> prepared = std::move(_prepared);
  currentLevelInstance = prepared && &prepared->Source() == level
                             ? prepared->Place(levelSpawnPoint, levelSpawnPoint->Position())
                             : Instantiate(*level, levelSpawnPoint, levelSpawnPoint->Position());
  currentLevelController = currentLevelInstance->Get<LevelController>();
  if (!currentLevelController) GameLogger::LogError("LevelLoader: LevelController не найден на сцене уровня!");
}

void LevelLoader::InitializeLevel() {
  if (!currentLevelController) {
    GameLogger::LogError("LevelLoader: LevelController == null при инициализации уровня!");
    return;
  }
  currentLevelController->InitializeCore();
}

// Clearing both references makes a second call return at once.
void LevelLoader::UnloadCurrentLevel() {
  if (!currentLevelInstance) return;
  currentLevelInstance->Destroy();
  currentLevelInstance = nullptr;
  currentLevelController = nullptr;
  GameLogger::Log("LevelLoader: Уровень выгружен.");
}

void LevelLoader::ResetState() {
  _prepared.reset();
  MoveToLevel(0);
  UnloadCurrentLevel();
  GameLogger::Log("LevelLoader: Состояние сброшено (currentLevelIndex = 0).");
}

}  // namespace cinder
