/*
 * Runs a train without the rest of the game and checks its movement, health, experience and
 * bonuses. The fixture sets up the cards first and then the train; Drive gives it a path and sets
 * it going, and player->Wait lets time pass. Raid events such as leaving the garage or ending a
 * raid are raised by hand through GlobalEvents, and the train's parts respond to them. Most
 * expected numbers build on a full health of 325.
 */
#include "game/cards/card_manager.h"
#include "game/cards/card_reward_system.h"
#include "game/core/global_events.h"
#include "game/train/damage_modifier_controller.h"
#include "game/train/player_experience_controller.h"
#include "game/train/player_stats_controller.h"
#include "game/train/train_player.h"
#include "game/vitals/health_component.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;

class Train : public EngineTest {
 protected:
  Train() {
    Object& cards = Make("cards/system/manager");
    cards.Get<CardManager>()->Initialize();
    cards.GetInChildren<CardRewardSystem>()->SetEnabled(false);  // levels gained here open no offer
    train = Make("train/player/train").Get<TrainPlayer>();
    train->Initialize();
  }

  void Drive(std::vector<Vec2> waypoints) {
    auto& path = Object::Create("Path").Add<TrainPath>();
    path.SetWaypoints(std::move(waypoints));
    train->SetMovementPath(&path);
    train->StartMovement();
  }
  float X() const { return train->GetMovingTargetTransform().Position().x; }
  static void Pick(const std::string& card) {
    CardManager::Instance->ApplyCard(Content::Load<CardConfig>("cards/global/" + card));
  }

  // Holds the subscriptions of a test. GlobalEvents are static and outlive the train, so handlers
  // on them need an owner that ends with the test.
  Scope test;
  Ref<TrainPlayer> train;
};

// The first leg is level and starts at x = 0, so after one second X equals the speed. The second
// climbs 3 over 3, hence the 45 degrees. The long wait leaves the train standing at the end, where
// it must not report arrival again.
TEST_F(Train, FollowsItsPathTiltingWithItAndReportsTheEndOnce) {
  int arrivals = 0;
  train->OnReachedDestination().Subscribe(test, [&] { ++arrivals; });
  Drive({{3, 0}, {6, 3}});
  player->Wait(1);
  EXPECT_NEAR(X(), train->MovementController().MoveSpeed(), 0.01F);

  player->Wait(10);
  EXPECT_NEAR(X(), 6, 0.01F);
  EXPECT_NEAR(train->MovementController().RotationTarget().Rotation(), 45, 0.5F);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(Train, StandsExactlyStillWhileTheGameIsPaused) {
  // A paused level is drawn once and copied from then on, which it can only be if nothing in it moves by a hair.
  Drive({{0.7F, 0.3F}, {20, 7.3F}});
  player->Wait(1.3F);
  const auto pose = [&] {
    std::vector<Vec2> corners;
    // Collects the origin and both axes of each object in the train's tree. A lambda cannot call
    // itself by name, so it is passed to itself as self.
    const auto gather = [&](const Object& object, const auto& self) -> void {
      const Affine& matrix = object.WorldMatrix();
      corners.insert(corners.end(), {matrix.origin, matrix.x, matrix.y});
      for (const Object* child : object.Children()) self(*child, self);
    };
    gather(train->GetObject(), gather);
    return corners;
  };
  Time::SetScale(0);
  const std::vector<Vec2> paused = pose();
  player->Wait(0.5F);
  // Compared exactly, with no tolerance, since the smallest drift would count as movement.
  EXPECT_TRUE(pose() == paused);
  Time::SetScale(1);
}

TEST_F(Train, StandingOnItsLastWaypointWhilePausedItStillReachesTheEnd) {
  int arrivals = 0;
  train->OnReachedDestination().Subscribe(test, [&] { ++arrivals; });
  Time::SetScale(0);
  // The waypoint is where the train already stands, so there is no distance to cover and, at scale
  // 0, no time to cover it in. The arrival is checked without any wait after the pause ends, so it
  // must have come during it.
  Drive({{X(), train->GetMovingTargetTransform().Position().y}});
  player->Wait(0.1F);
  Time::SetScale(1);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(train->MovementController().IsMoving());
}

TEST_F(Train, WithoutAPathStaysStillAndSaysSo) {
  Drive({});
  EXPECT_FALSE(train->MovementController().IsMoving());
  EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(Train, WaitsBeforeABossAndIfDeadStaysThereWhenTheBossFalls) {
  Object& boss = Object::Create("Boss");
  boss.SetPosition({8, 20});
  Drive({{100, 0}});
  // The train stops 5 short of the boss along x: 8 - 5 = 3. The boss stands 20 higher, and a
  // straight-line distance would never come down to 5.
  train->MovementController().SetBossStopMode(&boss, 5);
  player->Wait(6);
  EXPECT_NEAR(X(), 3, 0.05F);

  train->TakeDamage(9999);
  // Clearing the stop frees the way, but a dead train must not move off. Once resurrected it goes
  // on along the same path.
  train->MovementController().ClearBossStopMode();
  player->Wait(2);
  EXPECT_NEAR(X(), 3, 0.05F);

  train->ResurrectPlayer();
  player->Wait(2);
  EXPECT_GT(X(), 5);
}

TEST_F(Train, DiesOnceHidingItsGridAndIsWholeAgainForTheNextRaid) {
  int deaths = 0;
  GlobalEvents::OnPlayerDeath.Subscribe(test, [&] { ++deaths; });
  train->ExperienceController().AddExperience(150);
  train->TakeDamage(400);
  // The second blow falls on a train that is already dead and must not raise the death event
  // again.
  train->TakeDamage(400);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(train->MovementController().PlacedItemsHolder().IsActive());

  GlobalEvents::RaiseRaidEnded();
  EXPECT_FALSE(train->IsDead());
  EXPECT_EQ(train->Health().CurrentHealth(), 325);
  EXPECT_EQ(train->ExperienceController().CurrentLevel(), 1);
  EXPECT_TRUE(train->MovementController().PlacedItemsHolder().IsActive());
}

// The 7 is ignored and not announced. After the garage the shield takes 45 of the 50 and health
// the other 5, leaving 320, yet the whole 50 is announced. Healing likewise announces 20 though
// just 5 were missing, and at full health it returns false and announces nothing.
TEST_F(Train, AnnouncesWholeAmountsAndIsImmortalOnlyUntilItLeavesTheGarage) {
  std::vector<int> changes;
  train->OnDamaged.Subscribe(test, [&](int damage) { changes.push_back(-damage); });
  train->OnHealed.Subscribe(test, [&](int amount) { changes.push_back(amount); });
  train->SetImmortal(true);
  train->TakeDamage(7);
  GlobalEvents::RaiseGarageExit();
  train->Health().RestoreShield(45);
  train->TakeDamage(50);
  EXPECT_EQ(train->Health().CurrentHealth(), 320);
  EXPECT_TRUE(train->RestoreHealth(20));
  EXPECT_FALSE(train->RestoreHealth(20));
  EXPECT_THAT(changes, ElementsAre(-50, 20));
}

TEST_F(Train, AnItemsNewHealthBonusReplacesItsOldOne) {
  // Any component will do here, as it merely stands for the item the bonus belongs to.
  const Component& item = Object::Create("Item").Add<TrainPath>();
  train->StatsController().ApplyItemBonus(item, {StatType::Health, 10});
  train->StatsController().UpdateHealthBonus(item, {StatType::Health, 40.9F});
  // 325 + 40.9 is cut down to 365. Had the old 10 stayed, it would be 375.
  EXPECT_EQ(train->Health().MaxHealth(), 365);
  train->StatsController().RemoveItemBonus(item);
  EXPECT_EQ(train->Health().MaxHealth(), 325);
}

TEST_F(Train, OneGainCanPassSeveralLevelsButNoneCountsAfterAVictory) {
  PlayerExperienceController& experience = train->ExperienceController();
  // The rule is tested on round numbers, whatever the campaign is tuned to.
  Fields::ReadAll(Reader{}, Value::Map({{"baseXPForNextLevel", 100}, {"xpLevelMultiplier", 1.25}}), experience);
  experience.ResetExperience();
  std::vector<float> thresholds;
  // The handler runs before the threshold moves on, so it records the one just passed, starting
  // with 100.
  GlobalEvents::OnPlayerLevelUp.Subscribe(test, [&](int) { thresholds.push_back(experience.XPForNextLevel()); });
  // 250 pays 100 for level 2 and 125 for level 3, leaving 25.
  experience.AddExperience(250);
  EXPECT_EQ(experience.CurrentLevel(), 3);
  EXPECT_EQ(experience.CurrentXP(), 25);

  GlobalEvents::RaiseLevelVictory();
  experience.AddExperience(9000);
  GlobalEvents::RaiseGarageExit();
  experience.AddExperience(7000);
  // Each threshold is the rounded one before it times 1.25, rounded again, with halves going to
  // even: 1162.5 gives 1162. The 9000 gained after the victory is lost; 25 + 7000 covers the
  // eleven steps from 156 to 1452, 6640 in all, and falls short of the next.
  EXPECT_THAT(thresholds, ElementsAre(100, 125, 156, 195, 244, 305, 381, 476, 595, 744, 930, 1162, 1452));
}

// Loads a negative, a huge and a zero value. One more point must then end at level 2 exactly: not
// below 1, not carried far up by the huge amount, and not caught in endless level-ups over a zero
// threshold.
TEST_F(Train, DamagedExperienceLoadsToSomethingThatCanBePlayedOn) {
  train->ExperienceController().LoadExperience(-4, 1e30F, 0);
  train->ExperienceController().AddExperience(1);
  EXPECT_EQ(train->ExperienceController().CurrentLevel(), 2);
}

TEST_F(Train, BossDamageCardsAddUpAndLastForTheRaid) {
  Pick("giant_slayer");
  Pick("titan_slayer");
  GlobalEvents::RaiseGarageExit();
  EXPECT_EQ(train->GetDamageModifierController().BossDamageBonus(), 0.75F);
  GlobalEvents::RaiseRaidEnded();
  EXPECT_EQ(train->GetDamageModifierController().BossDamageBonus(), 0);
}

TEST_F(Train, TheAutomaticPathFollowsTheGroundWithOnePointForAFlatStretch) {
  Make(R"({"layer": "World", "EdgeCollider": {"points": [[-5, 0], [10, 0], [11, 1], [60, 1]]}})");
  TrainPath& path = *Make(R"({"TrainPath": {"groundLayers": ["World"], "yOffset": 0}})").Get<TrainPath>();
  path.CreateAutoPath();
  // Each flat stretch is reduced to its last sample: (10, 0) for the lower one and (49.5, 1) for
  // the upper. The slope keeps its sample at 10.5, and the path runs on level to x = 100, past the
  // end of the ground.
  const std::vector<Vec2> expected{{0, 0}, {10, 0}, {10.5F, 0.5F}, {49.5F, 1}, {100, 1}};
  ASSERT_EQ(path.Waypoints().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_LT(Distance(path.Waypoints()[i], expected[i]), 0.001F) << i;
}

}  // namespace
}  // namespace cinder
