/*
 * Drives the chapter map and keeps its progress record. A step locks the map and sends the marker
 * off; the map controller calls back on arrival, and HandleArrival selects the slot. Past either
 * edge it first turns the cycle and sends the marker on for a second leg, and the map is unlocked
 * after that. Raid results and replays change the same progress object and are saved with it.
 * Initialize has to run first, since most of this relies on the loaded progress.
 */
#include "game/chapters/chapter_manager.h"

#include "game/chapters/chapter_preview.h"
#include "game/chapters/chests/chest_manager.h"
#include "game/chapters/global_map_state_manager.h"
#include "game/chapters/map_controller.h"
#include "game/core/game_logger.h"
#include "game/core/global_events.h"
#include "game/core/timers/day_rollover.h"

namespace cinder {
namespace {

void SetMapInfinite(bool infinite) {
  if (GlobalMapStateManager::I) GlobalMapStateManager::I->SwitchTo(infinite ? MapState::Infinite : MapState::Start);
}

}  // namespace

void ChapterManager::Describe(Fields& fields) {
  fields.Required("mapController", mapController);
  fields.Required("levelLoader", levelLoader);
  fields.Required("chapterPreviewUI", chapterPreviewUI);
  fields.Required("chestManager", chestManager);
  fields.Required("cloudCurtain", cloudCurtain);
  fields("defaultChapterIndex", defaultChapterIndex);
  fields("miniPlayerPrefab", miniPlayerPrefab);
  fields("miniPlayerSpawnPosition", miniPlayerSpawnPosition);
}

void ChapterManager::Initialize() {
  // An instance that cannot claim the place stops here, before it subscribes to events or
  // registers for saving.
  if (!ClaimInstance()) return;
  edgeTravelCurtain.emplace(*cloudCurtain, *mapController);
  levelLoader->SetChapterSelection(*this);
  // Has to precede the subscriptions below: the rollover handler uses _progress unchecked.
  LoadData();
  chestManager->Initialize(*this);

  chapterPreviewUI->SetNextButtonAction([this] { MoveChapterNext(); });
  chapterPreviewUI->SetPreviousButtonAction([this] { MoveChapterPrevious(); });
  SaveController::Instance->RegisterSaveable(this);
  DayRollover::OnDayRollover.Subscribe(this, [this] {
    if (_progress->IsReplayResetDue()) ResetDailyReplayTimes();
  });
  GlobalEvents::OnBattleMenuOpened.Subscribe(this, &ChapterManager::RefreshViews);
}

void ChapterManager::LoadData() {
  ChaptersCollection& chapters = *levelLoader->ChaptersList();
  if (const auto record = SaveController::Instance->LoadData<std::optional<ChapterSaveData>>(SaveKey)) {
    // The progress has to exist before a slot is selected, because selecting refreshes the
    // preview, which reads replay counts from it.
    _progress.emplace(chapters, *record);
    SetMapInfinite(record->isInfiniteMap);
    SetSelectedChapterIndex(record->selectedChapterIndex);
    // Catches a reset that fell due while the game was closed; the rollover handler covers one
    // during play.
    if (_progress->IsReplayResetDue()) ResetDailyReplayTimes();
  } else {
    _progress.emplace(chapters, defaultChapterIndex);
    SetMapInfinite(false);
    SetSelectedChapterIndex(selectedChapterIndex);
    SaveData();
    GameLogger::Log("Первый запуск: всё инициализировано по умолчанию.");
  }
  GameLogger::Log("ChapterManager: данные успешно загружены.");
}

void ChapterManager::SaveData() {
  ChapterSaveData record = _progress->ToRecord();
  // The selected slot and the map state are kept outside the progress object, so they are filled
  // in here.
  record.selectedChapterIndex = selectedChapterIndex;
  record.isInfiniteMap = GlobalMapStateManager::I && GlobalMapStateManager::I->IsInfinite();
  SaveController::Instance->SaveData(SaveKey, record, Flush::Now);
  GameLogger::Log("ChapterManager: данные успешно сохранены.");
}

Object& ChapterManager::MapMarker() const { return mapController->Marker(); }

int ChapterManager::GetDisplayNumber(int slot) const { return _progress ? _progress->NumberOf(slot) : 0; }

void ChapterManager::SetSelectedChapterIndex(int index) {
  // With 5 chapters, index 7 becomes slot 4 and the marker goes to anchor 5. At least one chapter
  // is needed, or the upper bound would fall below the lower.
  Select(std::clamp(index, 0, BaseCount() - 1));
  mapController->SetCurrentChapter(SlotToAnchor(selectedChapterIndex));
  RefreshViews();
}

// Keeps the level loader on the same chapter as the map; changing the member alone would leave the
// two apart.
void ChapterManager::Select(int slot) {
  selectedChapterIndex = slot;
  levelLoader->SetCurrentChapter(slot);
}

bool ChapterManager::CanPlaySelectedChapter() const {
  const ChapterData& chapter = SelectedChapter();
  // Only a completed chapter can be used up. One still in progress stays playable whatever its
  // replay count says.
  const bool isUsedUp = chapter.MaxProgressReached() && GetReplayTimesLeft(selectedChapterIndex) == 0;
  return !isTransitioning && chapter.IsUnlocked() && !isUsedUp;
}

void ChapterManager::RefreshViews() {
  mapController->UpdateMapVisuals();
  UpdateChapterPreview();
  OnAvailabilityChanged.Raise();
}

void ChapterManager::UpdateChapterPreview() {
  chapterPreviewUI->UpdatePreview(SelectedChapter().BestProgress(), SelectedChapter());
}

bool ChapterManager::ConsumeReplayTime(int slot) {
  const int replays = GetReplayTimesLeft(slot);
  if (replays == 0) return false;
  _progress->SetReplaysLeft(slot, replays - 1);
  // Saved at once, so that a spent replay stays spent after a restart.
  SaveData();
  return true;
}

void ChapterManager::ResetDailyReplayTimes() {
  if (!_progress->ResetReplays()) return;
  SaveData();
  RefreshViews();
}

void ChapterManager::ProcessChapterCompletion(bool chapterSuccess) {
  if (chapterSuccess) {
    ChapterData& chapter = SelectedChapter();
    // Read before the progress is raised. Read afterwards, a first completion would look like a
    // repeat, and the next chapter would not be unlocked.
    const bool wasCompleted = chapter.MaxProgressReached();
    chapter.UpdateProgress(chapter.TotalLevels());
    if (!wasCompleted) {
      _progress->SetReplaysLeft(selectedChapterIndex, DefaultReplayTimes);
      UnlockNextChapter(selectedChapterIndex);
    }
    GlobalEvents::RaiseSuccessChapterFinished(selectedChapterIndex);
  }
  RefreshViews();
  SaveData();
}

void ChapterManager::UnlockNextChapter(int slot) {
  ChapterData* next = levelLoader->ChaptersList()->Find(slot + 1);
  // One that is already open may hold progress.
  if (next == nullptr || next->IsUnlocked()) return;
  next->ResetChapter();
  next->UnlockChapter();
  // One is added for the next slot and one for counting from 1: completing slot 0 reports chapter
  // 2.
  GameLogger::Log("ChapterManager: Глава {} разблокирована.", slot + 2);
}

void ChapterManager::MoveChapterNext() { Step(1); }

void ChapterManager::MoveChapterPrevious() {
  // Number 1 is the very first chapter, with no cycle before it. Slot 0 of a later cycle has a
  // higher number and can still step back.
  if (GetDisplayNumber(selectedChapterIndex) > 1) Step(-1);
}

void ChapterManager::Step(int direction) {
  if (isTransitioning) return;
  LockTransitions();
  // Worked out before the marker moves, since an arrival changes the selected slot. With 5
  // chapters, a step right from slot 4 leads to 5, which is off the map.
  const bool leavesMap = !levelLoader->IsValidChapterIndex(selectedChapterIndex + direction);
  // If the marker does not set off, no arrival will follow to unlock the map, so it is done here.
  if (!MoveMarker(direction)) {
    UnlockTransitions();
  } else if (leavesMap && direction > 0) {
    edgeTravelCurtain->PlayForward();
  } else if (leavesMap) {
    edgeTravelCurtain->PlayBackward();
  }
}

bool ChapterManager::MoveMarker(int direction) {
  const auto arrive = [this, direction] { HandleArrival(direction); };
  return direction > 0 ? mapController->MoveRight(arrive) : mapController->MoveLeft(arrive);
}

// With 5 chapters, a step right from slot 4 arrives at anchor 6, which is slot 5 and off the map.
// The cycle turns, slot 0 is selected and the marker is put at anchor 0. MoveMarker then takes it
// on to anchor 1, and that second arrival selects slot 0 again and unlocks the map.
void ChapterManager::HandleArrival(int direction) {
  const int slot = AnchorToSlot(mapController->GetCurrentChapterIndex());
  const bool isAtEdge = !levelLoader->IsValidChapterIndex(slot);
  if (isAtEdge) {
    HandleEdgeArrival(direction);
  } else {
    Select(slot);
  }
  RefreshViews();
  SaveData();
  // Raised on both legs of a crossing, so listeners can hear the same slot twice.
  OnChapterChanged.Raise(selectedChapterIndex);
  // After an edge the lock is held for the second leg, unless that leg cannot start; the map would
  // otherwise stay locked.
  if (!isAtEdge || !MoveMarker(direction)) UnlockTransitions();
}

/// Behind the clouds, the map turns to another cycle and the marker jumps to its far edge.
void ChapterManager::HandleEdgeArrival(int direction) {
  // The cycle is stepped first because the map state below depends on the new count: stepping back
  // to 0 completed cycles leaves the infinite map.
  _progress->StepCycle(direction);
  SetMapInfinite(_progress->CyclesCompleted() > 0);
  Select(direction > 0 ? 0 : BaseCount() - 1);
  mapController->SetCurrentChapter(direction > 0 ? RightEdgeAnchor() : LeftEdgeAnchor());
}

void ChapterManager::SetTransitioning(bool transitioning) {
  isTransitioning = transitioning;
  OnTransitionChanged.Raise(transitioning);
  // CanPlaySelectedChapter depends on the flag set above, so its listeners are told as well.
  OnAvailabilityChanged.Raise();
}

void ChapterManager::SpawnPreviewPlayer() {
  if (miniPlayerPrefab == nullptr) return;
  // Removes an earlier one first, so that repeated calls do not pile up players on the map.
  RemovePreviewPlayer();
  miniPlayerInstance = Instantiate(*miniPlayerPrefab, &GetObject(), miniPlayerSpawnPosition);
  miniPlayerInstance->SetName("MiniPlayerInstance");
}

void ChapterManager::RemovePreviewPlayer() {
  if (miniPlayerInstance) miniPlayerInstance->Destroy();
}

}  // namespace cinder
