#pragma once

#include <optional>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/single_instance.h"
#include "game/chapters/chapter_progress.h"
#include "game/chapters/cloud_curtain.h"
#include "game/core/save/save_controller.h"
#include "game/levels/level_loader.h"

namespace cinder {

class ChapterPreviewUI;
class ChestManager;
class MapController;

/// Keeps the chapter selected on the map and moves it, into the next cycle if need be; records how raids end.
/// A slot is a chapter's place on the map, from 0. The map has an anchor for each, and one more at either edge.
class ChapterManager : public Component,
                       public SingleInstance<ChapterManager>,
                       public ISaveable,
                       public IChapterSelection {
 public:
  static constexpr std::string_view SaveKey = "ChapterSaveData";
  static constexpr int AnchorOffset = 1;

  /// The marker has arrived at this slot.
  Signal<int> OnChapterChanged;
  /// True as the marker sets off; false once the map is free again.
  Signal<bool> OnTransitionChanged;
  /// `CanPlaySelectedChapter` may now answer otherwise.
  Signal<> OnAvailabilityChanged;

  void Describe(Fields& fields) override;
  void Initialize();
  void SaveData() override;
  void LoadData() override;

  LevelLoader& Loader() const { return *levelLoader; }
  Object& MapMarker() const;
  int BaseCount() const { return levelLoader->GetChaptersCount(); }
  static int SlotToAnchor(int slot) { return slot + AnchorOffset; }
  static int AnchorToSlot(int anchor) { return anchor - AnchorOffset; }

  int GetSelectedChapterIndex() const override { return selectedChapterIndex; }
  /// 0 for a slot that the map does not have.
  int GetDisplayNumber(int slot) const override;
  /// Clamps the slot, and puts the marker there at once.
  void SetSelectedChapterIndex(int index);
  /// It is unlocked, is not completed or has a replay left, and the marker stands still at it.
  bool CanPlaySelectedChapter() const;

  int GetReplayTimesLeft(int slot) const { return _progress->ReplaysLeft(slot); }
  /// False if none was left.
  bool ConsumeReplayTime(int slot);
  void ResetDailyReplayTimes();

  /// For the end of a raid in the selected chapter.
  void ProcessChapterCompletion(bool chapterSuccess);
  void UnlockNextChapter(int slot);

  /// Both are ignored while the marker travels.
  void MoveChapterNext();
  void MoveChapterPrevious();
  bool IsTransitioning() const { return isTransitioning; }
  void UpdateChapterPreview();

  /// The small train on the map.
  void SpawnPreviewPlayer();
  void RemovePreviewPlayer();

 private:
  /// The anchors by which the marker enters the map when it travels to the right, and to the left.
  static int RightEdgeAnchor() { return 0; }
  int LeftEdgeAnchor() const { return BaseCount() + 1; }

  ChapterData& SelectedChapter() const { return levelLoader->GetChapterData(selectedChapterIndex); }
  void Select(int slot);
  void RefreshViews();
  void LockTransitions() { SetTransitioning(true); }
  void UnlockTransitions() { SetTransitioning(false); }
  void SetTransitioning(bool transitioning);
  /// `direction` is 1 to the right and -1 to the left.
  void Step(int direction);
  bool MoveMarker(int direction);
  void HandleArrival(int direction);
  void HandleEdgeArrival(int direction);

  Ref<MapController> mapController;
  Ref<LevelLoader> levelLoader;
  Ref<ChapterPreviewUI> chapterPreviewUI;
  Ref<ChestManager> chestManager;
  Ref<CloudCurtain> cloudCurtain;
  int defaultChapterIndex = 0;                 // the slot that a new game has unlocked
  const Template* miniPlayerPrefab = nullptr;  // optional
  Vec2 miniPlayerSpawnPosition{-35, 0};

  std::optional<ChapterProgress> _progress;
  std::optional<EdgeTravelCurtain> edgeTravelCurtain;
  int selectedChapterIndex = 0;
  bool isTransitioning = false;
  Ref<Object> miniPlayerInstance;
};

}  // namespace cinder
