#pragma once

#include <map>
#include <vector>

#include "engine/base/date_time.h"

namespace cinder {

class ChaptersCollection;
class Fields;

inline constexpr int DefaultReplayTimes = 5;  // a day, for each completed chapter

/// How far the player has come in the chapter of one number.
struct ChapterState {
  void Describe(Fields& fields);

  int chapterNumber = 0;
  int bestProgress = 0;
  bool maxProgressReached = false;
  bool isUnlocked = false;
  int replayTimesLeft = DefaultReplayTimes;
};

/// The saved record of the map.
struct ChapterSaveData {
  void Describe(Fields& fields);

  int selectedChapterIndex = 0;
  int cyclesCompleted = 0;
  std::vector<int> chapterNumbers;          // of each slot
  std::vector<ChapterState> chapterStates;  // by number
  DateTime lastReplayResetDateTicks;        // the local midnight, in UTC; once the UTC one
  bool isInfiniteMap = false;
};

/// The progress in every chapter of every cycle. The map's slots show one cycle at a time: its progress lies in the
/// collection's chapters, where a raid updates it, and is gathered from there when the cycle is saved or left.
class ChapterProgress {
 public:
  /// A new game.
  ChapterProgress(ChaptersCollection& chapters, int unlockedSlot);
  /// Whatever the record holds, the result can be played.
  ChapterProgress(ChaptersCollection& chapters, const ChapterSaveData& record);
  /// All of the record but the selection and the map's state.
  ChapterSaveData ToRecord();

  int CyclesCompleted() const { return cyclesCompleted; }
  /// 0 for a slot that the map does not have.
  int NumberOf(int slot) const;
  /// Shows the next cycle for 1, the one before for -1.
  void StepCycle(int direction);

  int ReplaysLeft(int slot) const;
  void SetReplaysLeft(int slot, int replays);
  /// Brings a reset date that lies too far ahead back first; it is written with the record's next save.
  bool IsReplayResetDue();
  /// True if any chapter got replays back.
  bool ResetReplays();

 private:
  ChapterState& StateOf(int slot);
  void ApplyStates();
  void GatherStates();

  ChaptersCollection* _chapters;
  std::map<int, ChapterState> allChapterStates;  // by number
  int _firstNumber = 1;                          // that of slot 0
  int cyclesCompleted = 0;
  DateTime _lastReplayReset;  // the local midnight, in UTC
};

}  // namespace cinder
