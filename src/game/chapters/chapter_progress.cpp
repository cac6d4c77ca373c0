#include "game/chapters/chapter_progress.h"

#include "engine/content/fields.h"
#include "engine/time/time.h"
#include "game/core/timers/day_rollover.h"
#include "game/levels/chapter_data.h"

namespace cinder {
namespace {

/// Far beyond what anyone can play, and far below where chapter numbers would overflow.
constexpr int MostCycles = 10'000;
/// Older saves held the UTC midnight of the reset's UTC day. The reset came at some moment of that day, no later than
/// now unless the clock has since been set back: the latest it can have been is taken, so that no day's replays come
/// twice. A stamp of today's rule falls on a UTC midnight only where local time is UTC's, and reads the same.
DateTime LatestMeant(DateTime stamp) {
  if (stamp.Ticks() % TimeSpan::TicksPerDay != 0) return stamp;
  return std::clamp(Time::UtcNow(), stamp, stamp + TimeSpan{TimeSpan::TicksPerDay - 1});
}

/// Whether these are the chapter numbers of some cycle.
bool IsCycle(const std::vector<int>& numbers, int slotCount) {
  if (numbers.empty() || std::ssize(numbers) != slotCount) return false;
  const int first = numbers.front();
  if (first < 1 || (first - 1) % slotCount != 0 || (first - 1) / slotCount > MostCycles) return false;
  return std::ranges::adjacent_find(numbers, [](int left, int right) { return right != left + 1; }) == numbers.end();
}

}  // namespace

void ChapterState::Describe(Fields& fields) {
  fields("chapterNumber", chapterNumber);
  fields("bestProgress", bestProgress);
  fields("maxProgressReached", maxProgressReached);
  fields("isUnlocked", isUnlocked);
  fields("replayTimesLeft", replayTimesLeft);
}

void ChapterSaveData::Describe(Fields& fields) {
  fields("selectedChapterIndex", selectedChapterIndex);
  fields("cyclesCompleted", cyclesCompleted);
  fields("chapterNumbers", chapterNumbers);
  fields("chapterStates", chapterStates);
  fields("lastReplayResetDateTicks", lastReplayResetDateTicks);
  fields("isInfiniteMap", isInfiniteMap);
}

ChapterProgress::ChapterProgress(ChaptersCollection& chapters, int unlockedSlot)
    : _chapters(&chapters), _lastReplayReset(DailyReset::Today()) {
  for (int slot = 0; slot < chapters.Count(); ++slot) StateOf(slot).isUnlocked = slot == unlockedSlot;
  ApplyStates();
}

ChapterProgress::ChapterProgress(ChaptersCollection& chapters, const ChapterSaveData& record)
    : _chapters(&chapters),
      cyclesCompleted(std::clamp(record.cyclesCompleted, 0, MostCycles)),
      _lastReplayReset(LatestMeant(record.lastReplayResetDateTicks)) {
  if (IsCycle(record.chapterNumbers, chapters.Count())) {
    _firstNumber = record.chapterNumbers.front();
    // Else the way back to the first chapter would end short of it.
    cyclesCompleted = std::max(cyclesCompleted, (_firstNumber - 1) / chapters.Count());
  }
  DailyReset::BringBack(_lastReplayReset);  // written with the record's next save
  for (ChapterState state : record.chapterStates) {
    state.replayTimesLeft = std::clamp(state.replayTimesLeft, 0, DefaultReplayTimes);
    if (state.chapterNumber > 0) allChapterStates[state.chapterNumber] = state;
  }
  ApplyStates();
}

ChapterSaveData ChapterProgress::ToRecord() {
  GatherStates();
  ChapterSaveData record{.cyclesCompleted = cyclesCompleted, .lastReplayResetDateTicks = _lastReplayReset};
  for (int slot = 0; slot < _chapters->Count(); ++slot) record.chapterNumbers.push_back(NumberOf(slot));
  for (const auto& entry : allChapterStates) record.chapterStates.push_back(entry.second);
  return record;
}

int ChapterProgress::NumberOf(int slot) const { return _chapters->Find(slot) != nullptr ? _firstNumber + slot : 0; }

ChapterState& ChapterProgress::StateOf(int slot) {
  const ChapterState fresh{.chapterNumber = NumberOf(slot), .isUnlocked = slot == 0};
  return allChapterStates.try_emplace(fresh.chapterNumber, fresh).first->second;
}

void ChapterProgress::ApplyStates() {
  _chapters->ResetAllChapters(false);
  bool followsCompleted = false;
  for (int slot = 0; slot < _chapters->Count(); ++slot) {
    const ChapterState& state = StateOf(slot);
    ChapterData& chapter = *_chapters->Find(slot);
    chapter.UpdateProgress(std::min(state.bestProgress, chapter.TotalLevels()));
    if (state.maxProgressReached) chapter.MarkAsCompleted();
    // Only a first completion unlocks the next chapter, so a record that lacks the unlock could never earn it.
    if (state.isUnlocked || followsCompleted || chapter.MaxProgressReached()) chapter.UnlockChapter();
    followsCompleted = chapter.MaxProgressReached();
  }
  if (std::ranges::none_of(_chapters->Chapters(), &ChapterData::IsUnlocked)) _chapters->Find(0)->UnlockChapter();
}

void ChapterProgress::GatherStates() {
  for (int slot = 0; slot < _chapters->Count(); ++slot) {
    const ChapterData& chapter = *_chapters->Find(slot);
    ChapterState& state = StateOf(slot);
    state.bestProgress = chapter.BestProgress();
    state.maxProgressReached = chapter.MaxProgressReached();
    state.isUnlocked = chapter.IsUnlocked();
  }
}

void ChapterProgress::StepCycle(int direction) {
  GatherStates();
  cyclesCompleted += direction;
  _firstNumber += direction * _chapters->Count();
  ApplyStates();
}

int ChapterProgress::ReplaysLeft(int slot) const {
  const auto found = allChapterStates.find(NumberOf(slot));
  return found != allChapterStates.end() ? found->second.replayTimesLeft : 0;
}

void ChapterProgress::SetReplaysLeft(int slot, int replays) { StateOf(slot).replayTimesLeft = replays; }

bool ChapterProgress::IsReplayResetDue() {
  DailyReset::BringBack(_lastReplayReset);
  return DailyReset::IsDue(_lastReplayReset);
}

bool ChapterProgress::ResetReplays() {
  GatherStates();
  _lastReplayReset = DailyReset::Today();
  bool changed = false;
  for (auto& entry : allChapterStates) {
    ChapterState& state = entry.second;
    if (!state.maxProgressReached || state.replayTimesLeft == DefaultReplayTimes) continue;
    state.replayTimesLeft = DefaultReplayTimes;
    changed = true;
  }
  return changed;
}

}  // namespace cinder
