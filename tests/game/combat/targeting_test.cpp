/*
 * Checks the target searches around a point and the ballistic solver that aims lobbed shots. The
 * searches run on a stage with dummies, where spawn order, health and activation decide the
 * result; the solver is plain arithmetic and needs no stage.
 */
#include "game/combat/targeting/turret_utility.h"
#include "support/fight_test.h"

namespace cinder {
namespace {

using namespace TurretUtility;

class Targeting : public FightTest {
 protected:
  Targeting() { SetStage(); }
};

TEST_F(Targeting, ACircleMeasuresStraightAndASquareOnlyAcross) {
  // From (20, 1) this one is 1 across but 8.06 in a straight line, while the other is 3 by either
  // measure, so the two shapes must disagree.
  Dummy& high = SpawnDummy({21, 9});
  Dummy& level = SpawnDummy({23, 1});
  EXPECT_EQ(FindNearestTarget({20, 1}, 10, SearchShape::Circle), &level);
  EXPECT_EQ(FindNearestTarget({20, 1}, 10, SearchShape::Square), &high);
  EXPECT_EQ(FindNearestTarget({20, 1}, 2, SearchShape::Circle), nullptr);
}

TEST_F(Targeting, OnlyTheRandomSearchTakesSleepersAndNeitherTakesTheDead) {
  SpawnDummy({21, 1}).health = 0;
  Dummy& asleep = SpawnDummy({22, 1});
  asleep.isActivated = false;
  EXPECT_EQ(FindNearestTarget({20, 1}, 10, SearchShape::Circle), nullptr);
  // Repeated because a random pick could miss the dead dummy by luck.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(FindRandomTarget({20, 1}, 10, SearchShape::Square), &asleep);
}

TEST_F(Targeting, ASearchLooksAtTenAndKeepsTheFirstOfEquals) {
  Dummy& first = SpawnDummy({25, 1});
  for (int i = 0; i < 9; ++i) SpawnDummy({25, 1});
  // The nearest of all, but the eleventh spawned, so a search limited to ten does not see it. The
  // ten others are equally far, and the first of them wins. FindTargetsInRadius has no such limit.
  SpawnDummy({21, 1});
  EXPECT_EQ(FindNearestTarget({20, 1}, 10, SearchShape::Circle), &first);
  EXPECT_THAT(FindTargetsInRadius({20, 1}, 10), testing::SizeIs(11));
}

TEST(LaunchVelocity, HasAHighAndALowArcToEitherSideAndNoneOutOfReach) {
  const auto angleTo = [](float x, bool high) {
    // For level ground sin(2a) = 14.715 * 10 / 14², about 0.75, which gives 24.3 and 65.7 degrees.
    // The reach is 14² / 14.715 = 13.3, so a target at 20 has no solution.
    return AngleOf(CalculateLaunchVelocity({0, 0}, {x, 0}, 14, 14.715F, high).value());
  };
  EXPECT_NEAR(angleTo(10, true), 65.7F, 0.1F);
  EXPECT_NEAR(angleTo(10, false), 24.3F, 0.1F);
  EXPECT_NEAR(angleTo(-10, true), 180 - 65.7F, 0.1F);
  EXPECT_FALSE(CalculateLaunchVelocity({0, 0}, {20, 0}, 14, 14.715F, true));
}

}  // namespace
}  // namespace cinder
