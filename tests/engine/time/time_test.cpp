/*
 * Drives routines, timers, tweens and sequences through simulated time and checks what they did by
 * a given moment. Work is started on one object and its Actor, player->Wait or player->Frame moves
 * the clock on, and the Actor's count and story, or the object's position, show the outcome. Some
 * waits run slightly over a duration, so that the frame that finishes the work is included.
 */
#include "support/driven_test.h"

namespace cinder {
namespace {

struct Actor : Component {
  Routine Count(Seconds pause) {
    // The increment comes before the first wait, so a call counts one even if it is stopped at
    // once.
    for (;; co_await Wait(pause)) ++count;
  }
  Routine Inner() {
    co_await Wait(1);
    story += "inner ";
  }
  Routine Outer() {
    story += "begin ";
    co_await Inner();
    story += "outer ";
    co_await TweenLocalX(GetObject(), 1, 0.5F);
    story += "end";
  }
  Routine DestroyItself() {
    co_await NextFrame();
    GetObject().Destroy();
    // The object is gone by now, so the routine must be dropped at this wait; being resumed would
    // reach the failure below.
    co_await NextFrame();
    ADD_FAILURE() << "a routine outlived its object";
  }

  int count = 0;
  std::string story;
};

class TimeTest : public EngineTest {
 protected:
  Object& object = Object::Create("actor");
  Actor& actor = object.Add<Actor>();
};

TEST_F(TimeTest, ARoutineRunsAtOnceAndAwaitsOthers) {
  const Routine routine = actor.Outer();
  EXPECT_EQ(actor.story, "begin ");
  player->Wait(1);
  EXPECT_EQ(actor.story, "begin inner outer ");
  // The 0.5 second tween began when Inner finished, so 0.55 covers it with a little to spare.
  player->Wait(0.55F);
  EXPECT_EQ(actor.story, "begin inner outer end");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(TimeTest, ARoutineEndsWhenStoppedDeactivatedOrDestroyed) {
  Scope scope;
  actor.Count(0.1F).Stop();
  actor.Count(0.1F).EndWith(scope);
  scope.End();
  player->Wait(1);
  actor.Count(0.1F);
  object.SetActive(false);
  object.SetActive(true);
  player->Wait(1);
  // Three calls each counted once on starting: one stopped, one ended by its scope, one cut off by
  // deactivation. Activating the object again does not resume the last, or a second of waiting
  // would have added more.
  EXPECT_EQ(actor.count, 3);
  actor.DestroyItself();
  player->Wait(1);
}

TEST_F(TimeTest, EachClockStopsOnlyWhenItShould) {
  std::map<Clock, int> ticks;
  for (const Clock clock : {Clock::Game, Clock::Unscaled, Clock::Device}) {
    Every(
        actor, 1, [&ticks, clock] { ++ticks[clock]; }, clock);
  }
  player->Wait(1);
  Time::SetScale(0);
  player->Wait(1);
  Time::SetScale(1);
  Time::SetSuspended(true);
  player->Wait(1);
  // Of the three seconds, the first ran normally, the second at scale 0 and the third suspended.
  // Game time ticks in the first, Unscaled in the first two, Device in all three.
  EXPECT_EQ(ticks, (std::map<Clock, int>{{Clock::Game, 1}, {Clock::Unscaled, 2}, {Clock::Device, 3}}));
}

TEST_F(TimeTest, ATimerMayCancelAndStartOthers) {
  Timer victim;
  After(actor, 1, [&] {
    victim.Cancel();
    OnNextFrame(actor, [&] { actor.story += "next"; });
  });
  // Due in the same frame as the timer above, which runs first and cancels it. The callback queued
  // there must wait for the following frame, hence the empty story after the wait.
  victim = After(actor, 1, [&] { actor.story += "victim"; });
  player->Wait(1);
  EXPECT_EQ(actor.story, "");
  player->Frame();
  EXPECT_EQ(actor.story, "next");
}

class SlowFrames : public EngineTest {
 protected:
  SlowFrames() {
    options.framesPerSecond = 2;
    Launch();
  }
};

TEST_F(SlowFrames, CountAsATenthOfASecondEach) {
  int fired = 0;
  After(Object::Create("actor"), 0.25F, [&fired] { ++fired; });
  player->Frame();
  player->Frame();
  // A real frame lasts 0.5 seconds but is counted as 0.1, so two frames make 0.2, short of 0.25,
  // and the third makes 0.3.
  EXPECT_FLOAT_EQ(Time::Delta(), 0.1F);
  EXPECT_EQ(fired, 0);
  player->Frame();
  EXPECT_EQ(fired, 1);
}

TEST_F(TimeTest, ATweenEasesOutQuadLandsExactlyAndLoops) {
  TweenLocalX(object, 8, 1).OnComplete([&] { ++actor.count; });
  TweenLocalY(object, 1, 0.5F).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopMode::Yoyo);
  player->Wait(0.5F);
  // Halfway through, the default ease gives 1 - (1 - 0.5)² = 0.75, and 0.75 of 8 is 6.
  EXPECT_NEAR(object.LocalPosition().x, 6, 1e-3);
  player->Wait(0.9F);
  EXPECT_EQ(object.LocalPosition().x, 8);
  // After 1.4 seconds the half-second loop has gone up and back down, and is 0.4 into its third
  // run: 0.4 / 0.5 = 0.8.
  EXPECT_NEAR(object.LocalPosition().y, 0.8, 1e-3);
  EXPECT_EQ(actor.count, 1);
}

TEST_F(TimeTest, ASequenceStartsEachStepFromWhereTheLastEnded) {
  Sequence(actor)
      .Append(TweenLocalX(object, 4, 1))
      .Join(TweenLocalY(object, 2, 0.5F))
      .AppendCallback([&] { ++actor.count; })
      .AppendInterval(1)
      .Append(TweenLocalX(object, 0, 1).SetEase(Ease::Linear))
      .SetLoops(2);
  player->Wait(2.5F);
  // One round lasts 3 seconds: a move, a pause and the way back. At 2.5 the way back from 4 to 0
  // is half done, which gives 2.
  EXPECT_NEAR(object.LocalPosition().x, 2, 1e-3);
  EXPECT_EQ(object.LocalPosition().y, 2);
  player->Wait(10);
  EXPECT_EQ(actor.count, 2);
}

TEST_F(TimeTest, AKilledOrOrphanedTweenNeverCompletes) {
  const auto fail = [] { ADD_FAILURE(); };
  Object& doomed = Object::Create("doomed");
  // The callback destroys the target just before the step that would move it, so that step must
  // neither run to completion nor touch the dead object.
  Sequence(actor).AppendCallback([&doomed] { doomed.Destroy(); }).Append(TweenLocalX(doomed, 1, 1).OnComplete(fail));
  TweenLocalX(object, 1, 1).OnComplete(fail);
  TweenProgress(actor, 1, nullptr).EndWith(object).OnComplete(fail);
  player->Wait(0.5F);
  KillTweens(object);
  player->Wait(1);
  // Killing leaves the object where it was: half of the time, eased out, is 0.75 of the way.
  EXPECT_NEAR(object.LocalPosition().x, 0.75, 1e-3);
}

}  // namespace
}  // namespace cinder
