/*
 * Shows the selected chapter with its title, picture, progress and lock state. ChapterManager
 * passes in the chapter, and UpdatePreview asks the manager for the slot, its number and its
 * replays, so the slot has to be selected before the call. What the arrow buttons do is handed in
 * through the two setters; whether they can be pressed is decided here at each update.
 */
#include "game/chapters/chapter_preview.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/chapters/chapter_manager.h"
#include "game/core/game_logger.h"
#include "game/core/sound/sounds.h"
#include "game/core/widgets/gray_scale_toggle.h"

namespace cinder {

void ChapterPreviewConfig::Describe(Fields& fields) {
  fields.Required("chapterSprites", chapterSprites);
  fields("defaultSprite", defaultSprite);
}

const Sprite* ChapterPreviewConfig::GetSprite(int index) const {
  // With 3 sprites, index 3 is logged as outside 0..2 and gets the default sprite, as does an
  // empty entry within the range.
  if (index < 0 || index >= std::ssize(chapterSprites)) {
    GameLogger::LogError("[ChapterPreviewConfig] Недопустимый индекс {} (должен быть 0..{}) в {}", index,
                         std::ssize(chapterSprites) - 1, Id());
    return defaultSprite;
  }
  if (const Sprite* sprite = chapterSprites[static_cast<size_t>(index)]) return sprite;
  GameLogger::LogWarning("[ChapterPreviewConfig] chapterSprites[{}] == null в {}", index, Id());
  return defaultSprite;
}

void ChapterPreviewUI::Describe(Fields& fields) {
  fields.Required("nextButton", nextButton);
  fields.Required("previousButton", previousButton);
  fields.Required("chapterTitleText", chapterTitleText);
  fields.Required("progressText", progressText);
  fields("chapterPreviewImage", chapterPreviewImage);
  fields("sweep", sweep);
  fields("lockIcon", lockIcon);
  fields("grayScaleToggle", grayScaleToggle);
  fields("previewConfig", previewConfig);
}

void ChapterPreviewUI::UpdatePreview(int currentProgress, const ChapterData& chapter) {
  const ChapterManager& manager = *ChapterManager::Instance;
  const int slot = manager.GetSelectedChapterIndex();
  const int number = manager.GetDisplayNumber(slot);

  chapterTitleText->SetText(fmt::format("Chapter {}\n{}", number, chapter.ChapterName()));
  if (chapterPreviewImage) {
    chapterPreviewImage->SetSprite(previewConfig != nullptr ? previewConfig->GetSprite(slot) : nullptr);
  }
  // A completed chapter shows its remaining replays instead of its levels; one with 3 of 10 levels
  // done reads "3 / 10".
  progressText->SetText(chapter.MaxProgressReached() ? fmt::format("Times Left: {}", manager.GetReplayTimesLeft(slot))
                                                     : fmt::format("{} / {}", currentProgress, chapter.TotalLevels()));
  if (sweep) sweep->SetActive(chapter.MaxProgressReached());
  if (lockIcon) lockIcon->SetActive(!chapter.IsUnlocked());
  if (grayScaleToggle) grayScaleToggle->SetGray(!chapter.IsUnlocked());
  UpdateNavigationButtons(number, chapter);
  GameLogger::Log("ChapterPreviewUI: Обновлено превью для '{}' с прогрессом {} / {}", chapter.ChapterName(),
                  currentProgress, chapter.TotalLevels());
}

void ChapterPreviewUI::UpdateNavigationButtons(int displayNumber, const ChapterData& chapter) {
  // The last chapter of a cycle has a number divisible by the chapter count: 5, 10 and so on for 5
  // chapters. Number 0 means no slot and is left out, as it would divide evenly too. The lower
  // bound of 1 avoids dividing by zero when there are no chapters.
  const bool endsCycle = displayNumber != 0 && displayNumber % std::max(1, ChapterManager::Instance->BaseCount()) == 0;
  previousButton->SetInteractable(displayNumber != 1);
  // Within a cycle the player may look ahead even at locked chapters; only the step into the next
  // cycle requires the current chapter to be completed.
  nextButton->SetInteractable(!endsCycle || chapter.MaxProgressReached());
}

void ChapterPreviewUI::SetNextButtonAction(std::function<void()> action) { Bind(*nextButton, std::move(action)); }

void ChapterPreviewUI::SetPreviousButtonAction(std::function<void()> action) {
  Bind(*previousButton, std::move(action));
}

void ChapterPreviewUI::Bind(Button& button, std::function<void()> action) {
  // Drops the action bound earlier, so that setting a new one replaces it and a click does not run
  // both.
  button.OnClick.Unsubscribe(this);
  button.OnClick.Subscribe(this, [action = std::move(action)] {
    action();
    // The sound follows the action and does not depend on its result, so it also plays when the
    // manager ignores a click during travel.
    UiSound::Click();
  });
}

}  // namespace cinder
