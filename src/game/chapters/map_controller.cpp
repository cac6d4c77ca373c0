/*
 * Colors the map's anchors, dots and flags by chapter progress and moves the marker between
 * neighboring anchors. The anchors form a ring of the chapters plus two edges, so a step past
 * either end wraps round to the other. MoveRight and MoveLeft choose the target,
 * BuildPathPositions lays the way through the dots, and MoveToAnchor travels it. The current
 * anchor changes only on arrival, and isMoving turns further steps away until then.
 */
#include "game/chapters/map_controller.h"

#include "engine/content/fields.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/drawables/world_text.h"
#include "engine/time/tween.h"
#include "game/chapters/chapter_manager.h"
#include "game/core/game_logger.h"
#include "game/core/sound/sounds.h"

namespace cinder {
namespace {

float ComputeTotalDistance(const std::vector<Vec2>& path) {
  float total = 0;
  for (size_t i = 1; i < path.size(); ++i) total += Distance(path[i - 1], path[i]);
  return total;
}

// Walks the segments, using up the distance. On (0,0), (3,0), (3,4) a distance of 5 leaves 2 after
// the first segment, which is half of the second: (3,2). A segment of no length is passed over, so
// there is no division by zero, and a distance at or past the end gives the last point. The path
// must not be empty.
Vec2 PointAlong(const std::vector<Vec2>& path, float distance) {
  for (size_t i = 1; i < path.size(); ++i) {
    const float length = Distance(path[i - 1], path[i]);
    if (distance < length) return Lerp(path[i - 1], path[i], distance / length);
    distance -= length;
  }
  return path.back();
}

std::string LabelOf(int slot) {
  // Without a manager the first cycle is assumed, so slot 0 reads "Chapter 1".
  const int number = ChapterManager::Instance ? ChapterManager::Instance->GetDisplayNumber(slot) : slot + 1;
  return number > 0 ? fmt::format("Chapter {}", number) : "";
}

}  // namespace

void MapChapterCache::Describe(Fields& fields) {
  fields("chapterIndex", chapterIndex);
  fields("chapterSlot", chapterSlot);
  fields("isTransition", isTransition);
  fields.Required("anchorTransform", anchorTransform);
  fields("anchorSprite", anchorSprite);
  fields("flagSprite", flagSprite);
  fields("pointSprites", pointSprites);
  fields("label", label);
}

void MapController::Describe(Fields& fields) {
  fields("defaultFlagSprite", defaultFlagSprite);
  fields("activeFlagSprite", activeFlagSprite);
  fields("defaultColor", defaultColor);
  fields("activeColor", activeColor);
  fields("anchorActiveColor", anchorActiveColor);
  fields.Required("marker", marker);
  fields.Required("chaptersCollection", chaptersCollection);
  fields("transitionDuration", transitionDuration);
  fields.Required("chaptersCache", chaptersCache);
}

void MapController::Validate() {
  // Eight chapters need ten anchors. The stepping code relies on the last one being an edge.
  if (AnchorCount() != chaptersCollection->Count() + 2)
    throw ContentError("a map needs two anchors more than chapters");
  for (int anchor = 0; anchor < AnchorCount(); ++anchor) {
    const int slot = ChapterManager::AnchorToSlot(anchor);
    const bool isEdge = chaptersCollection->Find(slot) == nullptr;
    if (Entry(anchor).isTransition != isEdge || (!isEdge && Entry(anchor).chapterSlot != slot)) {
      throw ContentError(fmt::format("anchor {} of the map is out of order", anchor));
    }
  }
}

void MapController::UpdateMapVisuals() {
  for (const MapChapterCache& entry : chaptersCache) ShowEntry(entry);
  GameLogger::Log("MapController: визуалы карты обновлены.");
}

void MapController::ShowEntry(const MapChapterCache& entry) const {
  const bool isEdge = entry.isTransition;
  // An edge has no chapter of its own and goes by the one beside it: with eight chapters, slot 0
  // for the edge at index 0 and slot 7 for the other. Its dots light up once that chapter is
  // completed, not merely unlocked.
  const int edgeSlot = entry.chapterIndex != 0 ? chaptersCollection->Count() - 1 : 0;
  const ChapterData* chapter = chaptersCollection->Find(isEdge ? edgeSlot : entry.chapterSlot);
  const bool isOpen = chapter != nullptr && (isEdge ? chapter->MaxProgressReached() : chapter->IsUnlocked());

  if (entry.anchorSprite) entry.anchorSprite->SetColor(isOpen && !isEdge ? anchorActiveColor : defaultColor);
  for (const auto& dot : entry.pointSprites) dot->SetColor(isOpen ? activeColor : defaultColor);
  if (entry.flagSprite) {
    entry.flagSprite->SetEnabled(!isEdge);
    entry.flagSprite->SetSprite(isOpen ? activeFlagSprite : defaultFlagSprite);
  }
  if (entry.label) entry.label->SetText(isEdge ? "" : LabelOf(entry.chapterSlot));
}

void MapController::SetCurrentChapter(int anchor) {
  if (anchor < 0 || anchor >= AnchorCount()) {
    GameLogger::LogError("MapController: Неверный индекс главы! {}", anchor);
    return;
  }
  currentChapterIndex = anchor;
  marker->SetPosition(Entry(anchor).anchorTransform->Position());
  GameLogger::Log("MapController: Текущая глава установлена: {}", anchor + 1);
}

// False means that no travel began and onComplete will not run.
bool MapController::MoveRight(Action onComplete) {
  if (isMoving) return false;
  const int target = (currentChapterIndex + 1) % AnchorCount();
  // Only the step onto the far edge is barred, until the last chapter is completed; locked
  // chapters can still be visited.
  if (target == AnchorCount() - 1 && !chaptersCollection->Chapters().back().MaxProgressReached()) {
    UiSound::Error();
    return false;
  }
  MoveToAnchor(target, std::move(onComplete));
  return true;
}

bool MapController::MoveLeft(Action onComplete) {
  if (isMoving) return false;
  // Adding the count keeps the remainder from going negative: of ten anchors, 0 leads to (0 + 9) %
  // 10 = 9.
  MoveToAnchor((currentChapterIndex + AnchorCount() - 1) % AnchorCount(), std::move(onComplete));
  return true;
}

// Dots belong to the anchor at their right end, so a step from 3 back to 2 takes the dots of 3 and
// reverses the whole path. The target must be a neighbor of the current anchor.
std::vector<Vec2> MapController::BuildPathPositions(int target) const {
  const bool isForward = target == (currentChapterIndex + 1) % AnchorCount();
  const MapChapterCache& left = Entry(isForward ? currentChapterIndex : target);
  const MapChapterCache& right = Entry(isForward ? target : currentChapterIndex);

  std::vector<Vec2> path{left.anchorTransform->Position()};
  for (const auto& dot : right.pointSprites) path.push_back(dot->Position());
  path.push_back(right.anchorTransform->Position());
  if (!isForward) std::ranges::reverse(path);
  return path;
}

Routine MapController::MoveToAnchor(int target, Action onComplete) {
  isMoving = true;
  const std::vector<Vec2> path = BuildPathPositions(target);
  const float total = ComputeTotalDistance(path);
  // When all the points coincide there is nothing to travel, and arrival follows without a wait.
  if (total > 0) {
    const auto place = [this, path, total](float t) { marker->SetPosition(PointAlong(path, t * total)); };
    const Tween travel = TweenProgress(this, transitionDuration, place).SetEase(Ease::Linear);
    co_await travel;
  }
  // Lands exactly on the anchor, whatever rounding did on the way, and also places the marker when
  // no tween ran.
  marker->SetPosition(path.back());
  isMoving = false;
  currentChapterIndex = target;
  // Comes last so that the callback sees the new anchor and can start another step, which isMoving
  // would otherwise refuse.
  if (onComplete) onComplete();
}

}  // namespace cinder
