/*
 * Checks the one-second tick, the saved countdowns built on it, the day rollover, the daily reset
 * stamps and the texts that show a time span. Most cases move the wall clock and then let a second
 * of game time pass, because due timers are completed by the tick and not by the clock itself.
 * Calling Start again within a test stands for closing the game and opening it later, with what
 * was saved still there.
 */
#include <fmt/format.h>

#include "game/core/core_test.h"
#include "game/core/timers/time_format.h"
#include "support/time_zone.h"

namespace cinder {
namespace {

using testing::ElementsAre;

constexpr TimeSpan Hours(double hours) { return TimeSpan::FromHours(hours); }

/// Five hours behind UTC, so the game's first moment, 12:00 UTC, is 07:00 and midnight is 17 hours off.
class Clocks : public CoreTest {
 protected:
  // Subscribes before Start, so that a rollover announced while the game starts is counted too.
  // The subscription also outlives a later Start, which lets the count run on across a restart.
  Clocks() {
    DayRollover::OnDayRollover.Subscribe(listener, [this] { ++rollovers; });
    Start();
  }

  // The second of waiting lets the tick see the new time. It also adds a second to the clock,
  // which the tolerance of 0.01 hours (36 seconds) used by the tests absorbs.
  void Skip(TimeSpan span) {
    player->MoveClock(span);
    player->Wait(1);
  }
  static double HoursLeft(std::string_view id) { return Countdowns().GetRemainingTime(id).TotalHours(); }

  int rollovers = 0;

 private:
  // Being a member, the zone is set up before the constructor's body runs, and so before Start
  // first works out a local midnight.
  TimeZone _zone{"WEST5"};
};

// At 0.4 s a frame, the third frame reaches 1.2 s and ticks. The extra 0.2 s is dropped, so 30
// frames give 30 / 3 = 10 ticks, not the 12 that fit into 12 seconds. Registering twice under one
// owner still counts once, or there would be 20.
TEST_F(Clocks, TheTickDropsItsOvershootAndStandsStillWhilePaused) {
  GlobalTimerTick& tick = *GlobalTimerTick::Instance;
  int ticks = 0;
  tick.RegisterTimer(listener, [&] { ++ticks; });
  tick.RegisterTimer(listener, [&] { ++ticks; });
  for (int frame = 0; frame < 30; ++frame) tick.OnUpdate(0.4F);
  EXPECT_EQ(ticks, 10);

  Time::SetScale(0);
  player->Wait(5);
  EXPECT_EQ(ticks, 10);
}

// Callbacks run from the newest to the oldest. In the first tick c removes b and itself and adds
// d, which has to wait for its turn, and then a runs: "ca". The second tick runs d and a: "da".
TEST_F(Clocks, ATickCallbackMayRemoveAndAddOthers) {
  GlobalTimerTick& tick = *GlobalTimerTick::Instance;
  std::string calls;
  std::array<Scope, 4> owners;
  tick.RegisterTimer(owners[0], [&] { calls += 'a'; });
  tick.RegisterTimer(owners[1], [&] { calls += 'b'; });
  tick.RegisterTimer(owners[2], [&] {
    tick.UnregisterTimer(owners[1]);
    tick.UnregisterTimer(owners[2]);
    tick.RegisterTimer(owners[3], [&] { calls += 'd'; });
    calls += 'c';
  });
  player->Wait(2);
  EXPECT_EQ(calls, "cada");
}

TEST_F(Clocks, DueTimersCompleteLastFirstWhateverTheirHandlersDoToTheList) {
  std::vector<std::string> completed;
  Countdowns().OnTimerCompleted.Subscribe(listener, [&](std::string_view id) {
    completed.emplace_back(id);
    if (id != "d") return;
    Countdowns().CancelTimer("c");
    Countdowns().CancelTimer("a");
    // A timer of no length is due at once, yet it is new to the list, so it completes in the next
    // tick and not in the one under way.
    Countdowns().StartTimer("a", {});
  });
  for (const char* id : {"a", "b", "c", "d"}) Countdowns().StartTimer(id, Hours(1));
  Skip(Hours(2));
  EXPECT_THAT(completed, ElementsAre("d", "b"));
  player->Wait(1);
  EXPECT_THAT(completed, ElementsAre("d", "b", "a"));
}

TEST_F(Clocks, ATimerKeepsItsEndAcrossASecondStartARestartAndAClockSetBack) {
  Countdowns().StartTimer("chest", Hours(4));
  // The timer is already running, so this start changes nothing: after one hour 3 are left, not 8.
  Countdowns().StartTimer("chest", Hours(9));
  Start(Hours(1));
  EXPECT_NEAR(HoursLeft("chest"), 3, 0.01);
  // The end is a fixed moment, so going back 5 hours adds 5 to the 3 left. No longest wait is set
  // for this id, and nothing cuts the 8 down.
  Skip(Hours(-5));
  EXPECT_NEAR(HoursLeft("chest"), 8, 0.01);

  player->MoveClock(Hours(9));
  player->Frame();
  // One frame is too short for a tick: the time left is already 0, but the timer is still in the
  // list until the wait below.
  EXPECT_EQ(HoursLeft("chest"), 0);
  player->Wait(1);
  EXPECT_FALSE(Countdowns().HasTimer("chest"));
  Start();
  EXPECT_TRUE(Countdowns().HasTimer("chest")) << "a completion is not written to the disk";
}

TEST_F(Clocks, TheDayRollsOverAtEveryLocalMidnightHoweverLateTheLastWasHandled) {
  // From 07:00 the clock goes to 23:54, then to 00:06, back to 23:06, on to 23:36 and again to
  // 00:06.
  Skip(Hours(16.9));
  EXPECT_EQ(rollovers, 0);
  Skip(Hours(0.2));
  EXPECT_EQ(rollovers, 1);
  Skip(Hours(-1));
  EXPECT_NEAR(HoursLeft(DayRollover::TimerId), 0.9, 0.01);
  EXPECT_EQ(rollovers, 2) << "the day gone back, for the owners to bring back stamps that now lie ahead";
  Skip(Hours(0.5));
  EXPECT_EQ(rollovers, 2) << "within the same day";
  Skip(Hours(0.5));
  EXPECT_EQ(rollovers, 3) << "a midnight come round again is announced again, for the owners to judge by their stamps";

  Start(Hours(80));  // closed over three midnights, and back at 08:06
  player->Wait(3);
  // Three midnights passed while the game was closed, but they are announced as one rollover.
  EXPECT_EQ(rollovers, 4);
  EXPECT_NEAR(HoursLeft(DayRollover::TimerId), 15.9, 0.01);
}

TEST_F(Clocks, NoTimerWaitsLongerThanItsOwnLengthFromNow) {
  const int64_t nextYear = DateTime::FromCalendar(2027, 1, 15, 12).Ticks();
  WriteSave(fmt::format(R"({{"TimersData": [{{"Id": "DayRollover", "EndTime": {0}}}, {{"Id": "chest", "EndTime": {0}}},
                            {{"Id": "stranger", "EndTime": {0}}}]}})",
                        nextYear));
  Start();
  Countdowns().SetLongestWait("chest", [] { return Hours(4); });
  EXPECT_NEAR(HoursLeft(DayRollover::TimerId), 17, 0.01) << "the next local midnight";
  EXPECT_NEAR(HoursLeft("chest"), 4, 0.01);
  EXPECT_GT(HoursLeft("stranger"), 24 * 364) << "a timer of unknown length is left as it is";

  Skip(Hours(-24 * 365));
  EXPECT_NEAR(HoursLeft(DayRollover::TimerId), 17, 0.01);
  EXPECT_NEAR(HoursLeft("chest"), 4, 0.01);
  Skip(Hours(4));
  EXPECT_FALSE(Countdowns().HasTimer("chest"));

  // Two hours left plus the 5 the clock goes back would make 7, which is cut to the longest wait
  // of 4.
  Countdowns().StartTimer("chest", Hours(2));
  Skip(Hours(-5));
  EXPECT_NEAR(HoursLeft("chest"), 4, 0.01) << "its length, not what it was started with";
  Start();
  EXPECT_NEAR(HoursLeft("chest"), 4, 0.01) << "brought back, and saved so";
}

TEST_F(Clocks, AClockSetBackYearsGivesNothingAtOnceAndOnlyDamageEndsAWait) {
  const int64_t inThirtyYears = DateTime::FromCalendar(2056, 1, 15, 12).Ticks();
  WriteSave(fmt::format(R"({{"TimersData": [{{"Id": "chest", "EndTime": {}}},
                                            {{"Id": "damaged", "EndTime": 9000000000000000000}}]}})",
                        inThirtyYears));
  Start();
  for (const char* id : {"chest", "damaged"}) Countdowns().SetLongestWait(id, [] { return Hours(4); });
  EXPECT_NEAR(HoursLeft("chest"), 4, 0.01) << "as from a phone whose clock went back to long ago";
  EXPECT_EQ(HoursLeft("damaged"), 0) << "beyond any calendar";

  DateTime stamp = DailyReset::Today() + TimeSpan::FromDays(365 * 30);
  EXPECT_TRUE(DailyReset::BringBack(stamp));
  // A stamp from too far ahead is moved to tomorrow and not cleared, so setting the clock back
  // does not make the reset due at once.
  EXPECT_EQ(stamp, DailyReset::Today() + TimeSpan::FromDays(1));
  DateTime damaged(DateTime::MaxTicks);
  EXPECT_TRUE(DailyReset::BringBack(damaged));
  EXPECT_TRUE(DailyReset::IsDue(damaged)) << "read as never stamped";
}

TEST_F(Clocks, ADailyResetIsDueFromTheNextLocalDayOn) {
  const DateTime stamp = DailyReset::Today();
  // Local midnight in this zone, written in UTC. Sixteen hours after 07:00 it is 23:00 on the same
  // local day, and two more hours bring 01:00 on the next.
  EXPECT_EQ(stamp, DateTime::FromCalendar(2026, 1, 15, 5));
  Skip(Hours(16));
  EXPECT_FALSE(DailyReset::IsDue(stamp)) << "only the UTC date has changed";
  Skip(Hours(2));
  EXPECT_TRUE(DailyReset::IsDue(stamp));
  Skip(Hours(-100));
  EXPECT_FALSE(DailyReset::IsDue(stamp));
  EXPECT_TRUE(DailyReset::IsDue(DateTime())) << "never stamped";
}

// The first two moments are both 00:30 local time. The March day has 23 hours, which leaves 22.5,
// and the October day has 25, which leaves 24.5. Adding a flat 24 hours to the last midnight would
// be an hour off on both.
TEST_F(Clocks, MidnightIsFoundOnTheDaysTheClocksChange) {
  const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  struct Case {
    DateTime utc;
    double hours;
  };
  for (const Case& c :
       {Case{DateTime::FromCalendar(2026, 3, 28, 23, 30), 22.5},
        Case{DateTime::FromCalendar(2026, 10, 24, 22, 30), 24.5}, Case{DateTime::FromCalendar(2026, 1, 15, 12), 11}}) {
    player->MoveClock(c.utc - Time::UtcNow());
    EXPECT_NEAR(DailyReset::UntilMidnight().TotalHours(), c.hours, 1e-6) << c.utc.Format("%F %T");
  }
}

TEST(TimeTexts, ShowWholeUnitsRoundedDown) {
  struct Case {
    double seconds;
    const char* brief;
    const char* countdown;
  };
  // The brief text drops the seconds from one hour on, and neither text turns hours into days: 26
  // * 3600 + 427 seconds are 26 h 7 min 7 s.
  for (const Case& c : {Case{0, "00m 00s", "00:00:00"}, Case{3599.9, "59m 59s", "00:59:59"},
                        Case{3600, "1h 00m", "01:00:00"}, Case{26 * 3600 + 427, "26h 07m", "26:07:07"}}) {
    EXPECT_EQ(UtilityExtensions::TimeFormat(TimeSpan::FromSeconds(c.seconds)), c.brief);
    EXPECT_EQ(UtilityExtensions::CountdownFormat(TimeSpan::FromSeconds(c.seconds)), c.countdown);
  }
}

}  // namespace
}  // namespace cinder
