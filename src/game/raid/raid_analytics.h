#pragma once

#include "engine/base/date_time.h"

namespace cinder {

/// Reports the starts and ends of levels and chapters.
class RaidAnalytics {
 public:
  void LevelStarted();
  void LevelFinished(bool won) const;
  static void ChapterCompleted(int chapterIndex);

 private:
  DateTime _levelStartTime;
};

}  // namespace cinder
