/*
 * Builds the events for levels and chapters and sends them to the analytics library. LevelStarted
 * keeps the time from which LevelFinished works out the duration, so it has to be called first for
 * each level.
 */
#include "game/raid/raid_analytics.h"

#include "engine/time/time.h"
#include "game/core/timers/time_format.h"
#include "game/items/raid_context.h"
#include "publisher/analytics/analytics_manager.h"

namespace cinder {
namespace {

void Send(const std::string& event, const Value& parameters) {
  KestruneAnalytics::AnalyticsManager::CustomEvent(event, parameters, /*bSendEventsBuffer=*/true);
}

Value CurrentLevel() {
  const RaidContext& raid = RaidContext::Get();
  // Chapter 2, level 3 gives the name "Chapter2_Level3", with both numbers sent separately too.
  return Value::Map({{"level_name", fmt::format("Chapter{}_Level{}", raid.chapterNumber, raid.LevelNumber())},
                     {"chapter", raid.chapterNumber},
                     {"level", raid.LevelNumber()}});
}

}  // namespace

void RaidAnalytics::LevelStarted() {
  // UTC, so a change of time zone or daylight saving during a level does not distort its duration.
  _levelStartTime = Time::UtcNow();
  Send("level_start", CurrentLevel());
}

void RaidAnalytics::LevelFinished(bool won) const {
  Value parameters = CurrentLevel();
  parameters.Set("result", won ? "win" : "lose");
  parameters.Set("time", UtilityExtensions::TimeFormat(Time::UtcNow() - _levelStartTime));
  Send("level_finish", parameters);
}

void RaidAnalytics::ChapterCompleted(int chapterIndex) {
  // The index counts from zero and the event from one: index 0 is reported as chapter 1.
  Send("chapter_complete", Value::Map({{"chapter", chapterIndex + 1}}));
}

}  // namespace cinder
