/*
 * Exercises the small value types and containers that the engine builds on: weak references,
 * signals, a list that may change while it is walked, named enums, easing curves, random numbers,
 * noise and calendar time. The tests are independent of one another and need no running game.
 * Those on signals and lists change the subject from inside its own callbacks, then compare a
 * trace of the calls with the expected one. The numeric ones check known values or sample a range
 * in small steps.
 */
#include <gmock/gmock.h>

#include "engine/base/date_time.h"
#include "engine/base/easing.h"
#include "engine/base/random.h"
#include "engine/base/safe_list.h"
#include "engine/base/signal.h"

namespace cinder {
namespace {

using testing::ElementsAre;

// Counting resumes after an explicit value, so Broad is 101, which the parsing test below relies
// on.
NAMED_ENUM(Gauge, Narrow, Standard = 100, Broad);

TEST(Ref, StaysEmptyWhenAnotherTakesItsTargetsPlace) {
  std::optional<Scope> place;
  const Ref<Scope> ref = place.emplace();
  EXPECT_EQ(ref, &*place);
  // The second emplace ends the first Scope and builds another at the same address, so comparing
  // addresses alone could not tell that the target is gone.
  place.emplace();
  EXPECT_EQ(ref, nullptr);
}

TEST(Signal, CallsTheListAsItStoodButNeverADeadOwner) {
  Signal<> signal;
  Scope owner;
  Scope leaving;
  Scope dying;
  std::string calls;
  // First raise: 'a' runs, and 'l' is still called although just unsubscribed, but 'd' is not
  // because its owner has ended. The handler added meanwhile waits for the second raise, which
  // gives "an", so the whole is "alan".
  signal.Subscribe(owner, [&] {
    calls += 'a';
    signal.Unsubscribe(leaving);
    dying.End();
    signal.Subscribe(owner, [&] { calls += 'n'; });
  });
  signal.Subscribe(leaving, [&] { calls += 'l'; });
  signal.Subscribe(dying, [&] { calls += 'd'; });
  signal.Raise();
  signal.Raise();
  EXPECT_EQ(calls, "alan");
}

TEST(Signal, MayBeDestroyedByItsOwnHandler) {
  const int before = SignalBase::LivingSubscriptions();
  auto signal = std::make_unique<Signal<int>>();
  const Scope owner;
  int heard = 0;
  // The signal is destroyed while it is raising, yet the second handler must still hear 7, and
  // both subscriptions must be gone from the count afterwards.
  signal->Subscribe(owner, [&](int /*amount*/) { signal.reset(); });
  signal->Subscribe(owner, [&](int amount) { heard = amount; });
  signal->Raise(7);
  EXPECT_EQ(heard, 7);
  EXPECT_EQ(SignalBase::LivingSubscriptions(), before);
}

TEST(SafeList, AWalkSkipsWhatLeftAndWhatJoined) {
  std::array numbers{0, 1, 2, 3, 4};
  SafeList<int> list;
  for (size_t i = 0; i < 4; ++i) list.Add(numbers[i]);
  std::vector<int> seen;
  list.ForEach([&](int& number) {
    seen.push_back(number);
    // At 1 the walk has already seen 0 and 1, so removing 0, 1 and 2 only hides 2, and the newly
    // added 4 is left out. The first walk sees 0, 1, 3 and the second 3, 4.
    if (number != 1) return;
    for (size_t i = 0; i < 3; ++i) list.Remove(numbers[i]);
    list.Add(numbers[4]);
  });
  list.ForEach([&](int& number) { seen.push_back(number); });
  EXPECT_THAT(seen, ElementsAre(0, 1, 3, 3, 4));
}

TEST(SafeList, RemovesByTheOrderItWasAddedUnder) {
  std::array<int, 6> numbers{};
  SafeList<int> list;
  for (size_t i = 0; i < numbers.size(); ++i) list.Add(numbers.at(i), 10 * (i + 1));
  list.Remove(numbers[1], 20);
  list.Remove(numbers[4], 40);  // another's order: it stays
  list.Remove(numbers[3], 41);  // no such order
  list.ForEach([](int& number) { number = 1; });
  list.Remove(numbers[0], 10);  // after the gaps were closed
  list.Remove(numbers[5], 60);
  list.ForEach([](int& number) { number += 10; });
  // Only the second element leaves before the first walk, so it stays 0 and the others become 1.
  // The first and last leave before the second walk, which lifts the remaining three to 11.
  EXPECT_THAT(numbers, ElementsAre(1, 0, 11, 11, 11, 1));
  EXPECT_EQ(list.Size(), 3);
}

TEST(NamedEnum, KnowsItsMembers) {
  EXPECT_EQ(fmt::format("{} {}", Gauge::Broad, static_cast<Gauge>(7)), "Broad 7");
  EXPECT_EQ(ParseEnum<Gauge>("Broad"), static_cast<Gauge>(101));
  EXPECT_EQ(ParseEnum<Gauge>("Wide"), std::nullopt);
}

TEST(Easing, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : MembersOf<Ease>()) {
    for (int step = 0; step < 1000; ++step) {
      const float t = static_cast<float>(step) / 1000;
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001F), 0.05) << NameOf(ease) << " at " << t;
    }
  }
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5F), 0.75F);
  EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25F), 0.0625F);
}

TEST(Easing, ACurvePassesThroughItsKeysAndNeverOvershoots) {
  const Curve curve({{0, 0}, {0.1F, 1}, {0.9F, 1.1F}, {1, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1F), 1);
  // Samples run from -0.1 to 1.09, so times before the first key and after the last are held to
  // the same bounds.
  for (int step = -10; step < 110; ++step) {
    EXPECT_THAT(curve.Evaluate(static_cast<float>(step) / 100), testing::AllOf(testing::Ge(0), testing::Le(1.1001F)));
  }
}

TEST(Maths, HalvesRoundToTheEvenNeighbour) {
  EXPECT_THAT((std::array{RoundToInt(2.5F), RoundToInt(3.5F), RoundToInt(-2.5F), RoundToInt(1e30F)}),
              ElementsAre(2, 4, -2, INT32_MAX));
}

TEST(Random, WholeNumbersCoverTheirRangeAndStopShortOfItsEnd) {
  Random random(5);
  std::map<int, int> counts;
  for (int roll = 0; roll < 3000; ++roll) ++counts[random.Range(-1, 2)];
  const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
  // Matching the whole map also fails if a fourth number, such as the excluded 2, is ever rolled.
  EXPECT_THAT(counts, ElementsAre(testing::Pair(-1, aThird), testing::Pair(0, aThird), testing::Pair(1, aThird)));
}

TEST(PerlinNoise, WandersSmoothlyBetweenZeroAndOne) {
  float lowest = 1;
  float highest = 0;
  for (int step = 0; step < 2000; ++step) {
    const float x = 0.013F * static_cast<float>(step);
    const float noise = PerlinNoise(3.7F, x);
    ASSERT_NEAR(noise, PerlinNoise(3.7F, x + 0.001F), 0.01) << x;
    lowest = std::min(lowest, noise);
    highest = std::max(highest, noise);
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LE(highest, 1);
  EXPECT_GT(highest - lowest, 0.4F);
}

TEST(DateTime, CountsTicksFromTheYearOne) {
  // There are 719,162 days from the start of year 1 to 1970, each of 864,000,000,000 ticks of 100
  // nanoseconds.
  EXPECT_EQ(DateTime::FromCalendar(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(INT64_MAX).Format("%Y-%m-%d %H:%M:%S"), "9999-12-31 23:59:59");
  // Date() drops the five hours, and 2026 is no leap year, so the day before 1 March is 28
  // February.
  EXPECT_EQ(DateTime::FromCalendar(2026, 3, 1, 5).Date() - TimeSpan::FromDays(1), DateTime::FromCalendar(2026, 2, 28));
}

}  // namespace
}  // namespace cinder
