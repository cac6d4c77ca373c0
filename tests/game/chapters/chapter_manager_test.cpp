/*
 * Builds the real chapter map with its preview panel and checks unlocking, replay counts, saving,
 * travel between chapters and the loading of damaged records. Open sets up a new scene, optionally
 * plants a saved record, and starts the manager. A second Open in the same test stands for a
 * restart, because what was saved before is read again. Tests then act through the manager or the
 * panel's buttons, and look at the panel's text, the manager and the objects on the map. Slots run
 * from 0 to 4 in each cycle, while the chapter number shown keeps rising from one cycle to the
 * next.
 */
#include "game/chapters/chapter_manager.h"

#include "engine/content/json.h"
#include "game/chapters/global_map_state_manager.h"
#include "game/chapters/map_controller.h"
#include "game/core/global_events.h"
#include "game/core/sound/audio_controller.h"
#include "game/core/timers/day_rollover.h"
#include "game/items/raid_context.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;

// Time the marker gets for one step. A turn to another cycle takes about two of these, which is
// why several waits use 2 * OneStep.
constexpr Seconds OneStep = 1.5F;
constexpr int LastSlot = 4;
constexpr auto Next = "ChapterPreviewUI.nextButton";
constexpr auto Previous = "ChapterPreviewUI.previousButton";

/// The real map, campaign and preview panel, with nothing else of the game.
class Chapters : public EngineTest {
 protected:
  void Open(std::string_view record = {}) {
    Launch();
    // The save controller has to be up first: the record below is written through its Instance,
    // and the manager reads it when it initializes.
    Make(R"({"SaveController": {}})").Get<SaveController>()->Initialize();
    Object::Create("Audio").Add<AudioController>().Init(&Content::Load<AudioSettings>("core/sound/clips"));
    // With no record given, whatever an earlier Open saved stays in place, and the new manager
    // starts from that.
    if (!record.empty()) SaveController::Instance->SaveData(ChapterManager::SaveKey, ParseJson(record));
    manager = Make(R"({
      "extends": "chapters/map/chapter_manager",
      "children": [{"Canvas": {}, "children": [
        {"name": "Chapter Preview", "extends": "chapters/preview/panel"}, {"name": "Chapter Chests"}
      ]}]
    })")
                  .Get<ChapterManager>();
    manager->Initialize();
    player->Frame();
  }

  // Skips the raid and reports the win directly. It spends no replay and leaves the slot selected.
  void Win(int slot) {
    manager->SetSelectedChapterIndex(slot);
    manager->ProcessChapterCompletion(true);
  }
  // Goes in rising order, so each win opens the slot after it. The last slot ends up selected, and
  // Next then leads to the following cycle.
  void WinAll() {
    for (int slot = 0; slot <= LastSlot; ++slot) Win(slot);
  }
  // The limit of 3.2 seconds covers a plain step as well as a turn of the whole map. A failed
  // ASSERT leaves this helper only, and the calling test goes on.
  void Travel(const char* button) {
    ASSERT_TRUE(player->Tap(button));
    ASSERT_TRUE(player->WaitUntil([&] { return !manager->IsTransitioning(); }, 2 * OneStep + 0.2F));
  }

  ChapterData& Chapter(int slot) const { return manager->Loader().GetChapterData(slot); }
  int SelectedNumber() const { return manager->GetDisplayNumber(manager->GetSelectedChapterIndex()); }
  bool Shows(std::string_view text) const { return player->TakeLook().Shows(text); }
  Object& Part(std::string_view name) const { return *manager->GetObject().Find(name); }

  Ref<ChapterManager> manager;
  Scope listener;
};

TEST_F(Chapters, ANewGameHasOnlyTheFirstChapterOpenAndSavesAtOnce) {
  Open();
  EXPECT_TRUE(manager->CanPlaySelectedChapter());
  EXPECT_FALSE(Chapter(1).IsUnlocked());
  EXPECT_TRUE(Shows("Chapter 1\nClover Fields"));
  EXPECT_TRUE(Shows("0 / 5"));
  EXPECT_FALSE(player->TakeLook().CanUse(Previous));

  // Nothing has been won or spent yet, so this record can only come from opening the map.
  const auto record = SaveController::Instance->LoadData<ChapterSaveData>(ChapterManager::SaveKey);
  EXPECT_THAT(record.chapterNumbers, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(record.lastReplayResetDateTicks, player->Now().Date());
}

TEST_F(Chapters, OnlyTheFirstWinUnlocksAndGivesReplaysButEveryWinIsAnnounced) {
  Open();
  std::vector<int> finished;
  GlobalEvents::OnSuccessChapterFinished.Subscribe(listener, [&](int slot) { finished.push_back(slot); });
  Win(0);
  EXPECT_TRUE(Chapter(1).IsUnlocked());
  EXPECT_TRUE(Shows("Times Left: 5"));

  // Both values would be overwritten if the second win unlocked chapter 2 afresh or gave new
  // replays: progress must stay 2, and the count must stay at 5 - 1 = 4.
  Chapter(1).UpdateProgress(2);
  manager->ConsumeReplayTime(0);
  Win(0);
  EXPECT_THAT(finished, ElementsAre(0, 0));
  EXPECT_EQ(manager->GetReplayTimesLeft(0), 4);
  EXPECT_EQ(Chapter(1).BestProgress(), 2);
  EXPECT_FALSE(Chapter(2).IsUnlocked());
}

TEST_F(Chapters, ALostRaidKeepsTheLevelsWonOverARestart) {
  Open();
  manager->Loader().AdvanceToNextLevelData();
  manager->Loader().AdvanceToNextLevelData();
  manager->ProcessChapterCompletion(false);
  Open();
  EXPECT_TRUE(Shows("2 / 5"));
  EXPECT_FALSE(Chapter(1).IsUnlocked());
}

TEST_F(Chapters, ReplaysRunOutAndComeBackTheNextDay) {
  Open();
  Win(0);
  for (int i = 0; i < DefaultReplayTimes; ++i) EXPECT_TRUE(manager->ConsumeReplayTime(0));
  EXPECT_FALSE(manager->ConsumeReplayTime(0));
  Open();
  // The used-up count has to survive the restart, or reopening the game would refill it.
  EXPECT_FALSE(manager->CanPlaySelectedChapter());

  player->MoveClock(TimeSpan::FromDays(1));
  Open();
  EXPECT_EQ(manager->GetReplayTimesLeft(0), 5) << "for a player who was away";

  manager->ConsumeReplayTime(0);
  manager->UpdateChapterPreview();
  // The clock has not moved since the last refill, so the event alone must not give replays. After
  // the clock moves a day, the same event does.
  DayRollover::OnDayRollover.Raise();
  EXPECT_TRUE(Shows("Times Left: 4")) << "a midnight come round again";
  player->MoveClock(TimeSpan::FromDays(1));
  DayRollover::OnDayRollover.Raise();
  EXPECT_TRUE(Shows("Times Left: 5")) << "for one who is looking at the lobby";
}

TEST_F(Chapters, NothingCanBePlayedWhileTheMarkerTravelsAndASecondPressIsIgnored) {
  Open();
  Win(0);
  std::vector<bool> playable;
  manager->OnAvailabilityChanged.Subscribe(listener, [&] { playable.push_back(manager->CanPlaySelectedChapter()); });
  player->Tap(Next);
  EXPECT_THAT(playable, ElementsAre(false));
  // If this press were queued, the marker would reach chapter 3 during the waits below, which add
  // up to 4.3 seconds, enough for two steps.
  player->Tap(Next);
  player->Wait(OneStep - 0.2F);
  // The selection changes on arrival: 1.3 seconds in, the marker has covered over four fifths of
  // the way and chapter 1 is still selected.
  EXPECT_EQ(SelectedNumber(), 1);
  EXPECT_GT(manager->MapMarker().Position().x, Lerp(Part("Meadow").Position().x, Part("Desert").Position().x, 0.8F));

  player->Wait(2 * OneStep);
  EXPECT_EQ(SelectedNumber(), 2);
  EXPECT_EQ(manager->MapMarker().Position(), Part("Desert").Position());
  EXPECT_TRUE(playable.back());

  Travel(Next);
  EXPECT_FALSE(playable.back()) << "chapter 3 is locked";
  EXPECT_TRUE(Part("Lock").IsActive());
}

TEST_F(Chapters, ARefusedStepLeavesTheMapFree) {
  Open();
  manager->SetSelectedChapterIndex(LastSlot);
  EXPECT_FALSE(player->TakeLook().CanUse(Next));
  std::vector<bool> locks;
  manager->OnTransitionChanged.Subscribe(listener, [&](bool locked) { locks.push_back(locked); });
  // The button is disabled here, so the step is asked of the manager itself. It locks the map and
  // must release it again when the step is refused.
  manager->MoveChapterNext();
  EXPECT_THAT(locks, ElementsAre(true, false));
  EXPECT_FALSE(Part("Curtain").IsActive());
  Travel(Previous);
  EXPECT_EQ(SelectedNumber(), 4);
}

TEST_F(Chapters, TheMapTurnsToTheNextCycleBehindTheCloudsAndBackAgain) {
  Open();
  WinAll();
  // One spent replay marks the old cycle, so that the way back can be told from a fresh chapter by
  // its count of 4.
  manager->ConsumeReplayTime(LastSlot);
  player->Tap(Next);
  // The number changes after one step, while the curtain stands near the middle of the view and
  // hides the change of map.
  ASSERT_TRUE(player->WaitUntil([&] { return SelectedNumber() == 6; }, OneStep + 0.1F));
  EXPECT_TRUE(Part("Curtain").IsActive());
  EXPECT_NEAR(Part("Curtain").LocalPosition().x, 0, 1);
  EXPECT_FALSE(manager->CanPlaySelectedChapter());
  player->Wait(OneStep + 0.1F);
  EXPECT_EQ(manager->MapMarker().Position(), Part("Meadow").Position());
  EXPECT_FALSE(Part("Curtain").IsActive());

  Open();
  EXPECT_TRUE(Shows("Chapter 6\nClover Fields"));
  EXPECT_EQ(RaidContext::Get().chapterNumber, 6);
  EXPECT_TRUE(manager->CanPlaySelectedChapter());
  // Slot 0 now holds chapter 6, so the progress made in chapter 1 must not show through.
  EXPECT_FALSE(Chapter(0).MaxProgressReached());
  EXPECT_FALSE(Chapter(1).IsUnlocked());
  EXPECT_TRUE(GlobalMapStateManager::I->IsInfinite());

  Travel(Previous);
  EXPECT_EQ(SelectedNumber(), 5);
  EXPECT_EQ(manager->MapMarker().Position(), Part("Foundry").Position());
  EXPECT_TRUE(Shows("Times Left: 4"));
  EXPECT_FALSE(GlobalMapStateManager::I->IsInfinite());
}

TEST_F(Chapters, ADamagedRecordLoadsToAMapThatCanBePlayed) {
  struct Case {
    const char* record;
    int selectedNumber;
  };
  // An index out of range goes to the nearest slot: 99 gives chapter 5, and -3 gives chapter 1.
  // Unusable numbers fall back to 1 to 5; in the fourth record the next cycle would reach
  // 2147483650, more than an int holds. The numbers 11 to 15 form a proper cycle and are kept.
  for (const Case& damaged : std::initializer_list<Case>{
           {R"("nonsense")", 1},
           {R"({"selectedChapterIndex": 99, "chapterNumbers": [6, 7], "cyclesCompleted": 1})", 5},
           {R"({"selectedChapterIndex": -3, "chapterNumbers": [0, -1, 7, 7, 7], "cyclesCompleted": -8})", 1},
           {R"({"chapterNumbers": [2147483641, 2147483642, 2147483643, 2147483644, 2147483645],
                "cyclesCompleted": 2147483647})",
            1},
           {R"({"chapterNumbers": [11, 12, 13, 14, 15], "chapterStates": []})", 11},
           {R"({"chapterStates": [{"chapterNumber": 1, "bestProgress": -4, "replayTimesLeft": -2}]})", 1},
           {R"({"chapterStates": [{"chapterNumber": 1, "bestProgress": 900, "replayTimesLeft": 77}]})", 1},
       }) {
    SCOPED_TRACE(damaged.record);
    Open(damaged.record);
    TakeErrors();  // a record of the wrong shape is reported
    EXPECT_EQ(SelectedNumber(), damaged.selectedNumber);
    manager->SetSelectedChapterIndex(0);
    EXPECT_TRUE(manager->CanPlaySelectedChapter());
    // Progress is brought into range, -4 to 0 and 900 to 5, so either end is accepted here.
    EXPECT_THAT(Chapter(0).BestProgress(), testing::AnyOf(0, 5));
    Win(0);
    EXPECT_EQ(manager->GetReplayTimesLeft(0), 5);
    EXPECT_TRUE(Chapter(1).IsUnlocked());

    const int first = SelectedNumber();
    manager->MoveChapterPrevious();
    player->Wait(2 * OneStep + 0.2F);
    // From chapter 11 the step leads back to 10. From chapter 1 there is nowhere to go, so the
    // number stays 1 and the map must still come free.
    EXPECT_EQ(SelectedNumber(), std::max(first - 1, 1));
    EXPECT_FALSE(manager->IsTransitioning());
  }
}

}  // namespace
}  // namespace cinder
