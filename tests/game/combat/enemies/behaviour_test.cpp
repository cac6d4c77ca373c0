// What sets each kind of enemy apart.

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "game/combat/enemies/bosses/dual_phase_boss.h"
#include "game/combat/enemies/bosses/train_boss.h"
#include "game/combat/enemies/enemy_test.h"
#include "game/combat/enemies/machines/tower_enemy.h"
#include "game/combat/enemies/machines/vehicles.h"
#include "game/combat/enemies/soldiers/enemy_eyes.h"
#include "game/combat/enemies/soldiers/soldier_enemy.h"
#include "game/combat/projectiles/shootable_bullets.h"
#include "game/core/global_events.h"
#include "game/vitals/boss_health_popup.h"
#include "game/vitals/health_bars.h"

namespace cinder {
namespace {

// The constructor gives each test flat ground at 60 frames a second. Tests that need a slope, or a
// new fight for each boss, call Begin again.
class Behaviour : public EnemyTest {
 protected:
  Behaviour() { Begin(); }

  /// Puts the enemy at a distance from the train, and lets it make up its mind.
  void Put(BaseEnemy& enemy, float distance) {
    // Only x changes, so a flying enemy keeps its height. Three frames are 0.05 seconds, enough to
    // choose a state but too short to walk far from the distance under test.
    enemy.GetObject().SetPosition({Ahead(distance), enemy.Position().y});
    for (int frame = 0; frame < 3; ++frame) player->Frame();
  }
  static void KillTrain() { Train().TakeDamage(1'000'000); }
};

using Soldiers = Behaviour;
using Machines = Behaviour;
using Bosses = Behaviour;

TEST_F(Soldiers, AttackInRangeFleeWhenCrowdedAndTurnBackOnceClear) {
  using enum SoldierState;
  auto& soldier = Spawn<SoldierEnemy>("soldiers/grenadier", {9.5F, 0});
  const Object& weapon = *soldier.GetObject().Find("Weapon");
  // The distance 6 comes up twice on purpose. Coming closer from 8.7 the soldier attacks there,
  // but after fleeing from 4 he keeps running at 6 and turns back only by 7.5. Without that gap he
  // would flicker between the two states. Order matters, as each step starts from the state the
  // last one left.
  for (const auto& step :
       {std::pair{8.7F, Approaching}, {6, Attacking}, {4, Fleeing}, {6, Fleeing}, {7.5F, Attacking}}) {
    Put(soldier, step.first);
    EXPECT_EQ(soldier.CurrentState(), step.second) << step.first;
    EXPECT_EQ(weapon.IsActive(), step.second != Fleeing);
    EXPECT_EQ(soldier.GetObject().Find("Model")->LocalScale().x < 0, step.second == Fleeing);
    EXPECT_EQ(soldier.GetObject().Get<EnemyEyes>()->CurrentFace() == FaceType::Fearful, step.second == Fleeing);
  }
}

TEST_F(Soldiers, TheFearlessStandTheirGroundAndIdleOnceTheTrainIsDead) {
  auto& flamer = Spawn<SoldierEnemy>("soldiers/flamer", {Ahead(4.2F), 0});
  player->Wait(1);
  EXPECT_EQ(flamer.CurrentState(), SoldierState::Attacking);
  KillTrain();
  // Leaves time for shots fired before the train died to run out, so that any still in flight
  // would be new ones.
  player->Wait(1.5F);
  EXPECT_EQ(flamer.CurrentState(), SoldierState::Idle);
  EXPECT_THAT(ShotsInFlight(), testing::IsEmpty());
}

TEST_F(Soldiers, AGuardHoldsHisPostAndShootsOnlyInRange) {
  // At 8.8 he is just out of range. Three seconds without moving or hurting the train show that he
  // neither walks closer nor fires. Moved to 8, he shoots.
  auto& guard = Spawn<SoldierEnemy>("soldiers/rocketeer", {Ahead(8.8F), 0}, R"({"guard": true})");
  player->Wait(3);
  EXPECT_NEAR(guard.Position().x, Ahead(8.8F), 0.01F);
  EXPECT_EQ(Wounds(), 0);

  Put(guard, 8);
  const Object& rocket = *guard.GetObject().Find("Rocket");
  ASSERT_TRUE(player->WaitUntil([] { return !ShotsInFlight().empty(); }, 1));
  // The rocket on his weapon disappears when the shot leaves and comes back once he has reloaded.
  EXPECT_FALSE(rocket.IsActive());
  EXPECT_TRUE(player->WaitUntil([&] { return rocket.IsActive(); }, 2));
}

TEST_F(Soldiers, ARamThrowsThemForward) {
  // The throw is checked as a range over twenty soldiers, not as one exact value: x above 1.4,
  // away from the train, and y from 5.8 to 9.2.
  for (int i = 0; i < 20; ++i) {
    BaseEnemy& soldier = Spawn("soldiers/rifleman", {8, 0});
    soldier.Crush();
    const Vec2 thrown = soldier.GetObject().Get<Body>()->Velocity();
    EXPECT_GT(thrown.x, 1.4F);
    EXPECT_NEAR(thrown.y, 7.5F, 1.7F);
  }
}

TEST_F(Soldiers, AFallenBodyGoesBehindTheTrainSoThatNoneLiesOnIt) {
  // The train's own sorting order is the dividing line: a living soldier is drawn above it, a dead
  // one below.
  const int train = Train().GetObject().GetInChildren<SortingGroup>()->SortingOrder();
  for (const char* id : {"soldiers/rifleman", "soldiers/paratrooper", "soldiers/grenadier"}) {
    BaseEnemy& soldier = Spawn(id, {6, 0});
    const auto& model = *soldier.GetObject().Find("Model")->Get<SortingGroup>();
    EXPECT_GT(model.SortingOrder(), train) << id;
    Slay(soldier);
    EXPECT_LT(model.SortingOrder(), train) << id;
  }
}

TEST_F(Machines, ARiderFallsToTheGroundAliveWhenHisPlatformIsShotAway) {
  BaseEnemy& platform = Spawn("structures/hover_platform", {8, 4});
  // The rider is a child of the platform and would be destroyed along with it unless he is
  // detached first. The Ref shows whether he outlived it.
  const Ref<BaseEnemy> rider = platform.GetObject().GetInChildren<SoldierEnemy>();
  player->Wait(2);
  EXPECT_NEAR(rider->Position().y, 5.2F, 0.05F);
  Slay(platform);
  player->Wait(2);
  ASSERT_TRUE(rider.IsAlive() && !rider->IsDead());
  EXPECT_NEAR(rider->Position().y, 0, 0.05F);
}

TEST_F(Machines, ATankLeansWithTheSlopeAndStopsWhenTheTrainIsDead) {
  // The second stretch rises 4 over a run of 20, and the arctangent of 0.2 is the 11.3 degrees
  // expected below. At x 9 the ground is 0.8 high, so the tank starts just above it.
  Begin(60, {{-20, 0}, {5, 0}, {25, 4}});
  auto& tank = Spawn<TankEnemy>("machines/tank", {9, 0.85F});
  player->Wait(1.5F);
  EXPECT_NEAR(tank.GetObject().Find("Model")->Rotation(), 11.3F, 0.5F);
  EXPECT_THAT(ShotsInFlight(), testing::IsEmpty()) << "it has to load first";

  KillTrain();
  // Lets the tank notice the death before its stopping place is noted.
  player->Frame();
  const Vec2 stop = tank.Position();
  player->Wait(4);
  EXPECT_EQ(tank.CurrentState(), TankState::Idle);
  EXPECT_LT(Distance(tank.Position(), stop), 0.05F);
  EXPECT_THAT(ShotsInFlight(), testing::IsEmpty());
}

TEST_F(Bosses, StayBetweenTheTrainAndTheEdgeOfTheViewAndFightOnAfterItsRevival) {
  for (const char* id : {"bosses/boar", "bosses/hornet", "bosses/baron", "bosses/walker"}) {
    SCOPED_TRACE(id);
    Begin();
    BaseEnemy& boss = Spawn(id, {11, 0});
    Drive();
    // Time to wake, draw in and settle. The 200 checks that follow span 40 seconds and hold the
    // boss between 5.8 and 8.2 ahead of the train.
    player->Wait(8);
    for (int check = 0; check < 200; ++check) {
      player->Wait(0.2F);
      ASSERT_NEAR(boss.Position().x - TrainX(), 7, 1.2F);
    }
    KillTrain();
    player->Wait(5);
    Train().ResurrectPlayer();
    EXPECT_TRUE(player->WaitUntil([] { return Wounds() > 0; }, 8));
    EXPECT_FALSE(boss.IsDead());
  }
}

TEST_F(Bosses, StandWhollyInViewInEachPhase) {
  // The raid's camera follows the train's moving target at this offset, and shows the design's width. It lags a
  // little behind a moving train.
  constexpr float ViewCentre = 2.75F;
  // About 7.03, half the view's height times its width over its height. The right edge is then
  // 9.78 ahead of the train, and 9.38 once the lag is taken off.
  constexpr float ViewHalfWidth = 12.5F * 720 / 1280;
  constexpr float Lag = 0.4F;
  for (const char* id : {"bosses/boar", "bosses/baron", "bosses/walker"}) {
    SCOPED_TRACE(id);
    Begin();
    BaseEnemy& boss = Spawn(id, {11, 0});
    Drive();
    float farthest = -1e9F;
    // 160 checks of a quarter second make 40 seconds, half of them for each phase. The hit in the
    // middle leaves the walker 75 percent of its health, under the four fifths at which it rises.
    for (int check = 0; check < 160; ++check) {
      // Halfway through, the walker rises onto its legs.
      if (check == 80) boss.TakeDamage(boss.Health()->MaxHealth() * 0.25F, DamageType::Normal, false);
      player->Wait(0.25F);
      if (check < 16) continue;  // it wakes at the edge of the view, and draws in within four seconds
      // Every sprite is measured, since a gun or wheel may stick out well past the boss's own
      // position.
      for (const SpriteRenderer* sprite : boss.GetObject().GetAllInChildren<SpriteRenderer>()) {
        const Rect bounds = sprite->Bounds();
        // Pieces that fold away to nothing as the walker rises do not count.
        if (sprite->GetObject().IsActive() && bounds.size.x > 0.75F)
          farthest = std::max(farthest, bounds.Max().x - TrainX());
      }
    }
    EXPECT_LT(farthest, ViewCentre + ViewHalfWidth - Lag);
  }
}

TEST_F(Bosses, AreWornDownByAModestGridDespiteTheShellsThatDrawItsFire) {
  for (const std::string_view id :
       {"bosses/boar", "bosses/hornet", "bosses/baron", "bosses/fortress", "bosses/walker"}) {
    Begin();
    Place(ItemType::Cannon, {0, 1}, 2);
    Place(ItemType::MachineGun, {1, 3}, 2);
    Place(ItemType::MachineGun, {2, 3}, 2);
    BaseEnemy& boss = Spawn(id, {11, 0});
    // The fortress does not travel with the train, so the train is made to stop in front of it.
    if (id == "bosses/fortress") Train().MovementController().SetBossStopMode(&boss.GetObject(), 7.4F);
    OpenFire();
    Drive();
    const auto wounds = [&] {
      // A boss without a health component counts as unhurt, which keeps the wait going instead of
      // reading through null.
      return boss.Health() != nullptr ? boss.Health()->MaxHealth() - boss.Health()->CurrentHealth() : 0;
    };
    // 1200 points in 45 seconds ask for about 27 a second from the three weapons.
    EXPECT_TRUE(player->WaitUntil([&] { return wounds() >= 1200; }, 45)) << id;
  }
}

TEST_F(Bosses, ShowTheirBarOnWakingTakeTheCardBonusAndWinTheLevelOnce) {
  int victories = 0;
  GlobalEvents::OnLevelVictory.Subscribe(Train(), [&victories] { ++victories; });
  BaseEnemy& fortress = Spawn("bosses/fortress", {20, 0});
  // Mortar and bar are held as Refs because both are looked at after the fortress has been slain,
  // when they may already be gone.
  const Ref<BaseEnemy> mortar = fortress.GetObject().GetInChildren<TowerEnemy>();
  const Ref<BossHealthBar> bar = fortress.Health()->GetObject().GetInChildren<BossHealthBar>();
  EXPECT_FALSE(bar->GetObject().IsActive());
  Put(fortress, 7);
  EXPECT_TRUE(bar->GetObject().IsActive());

  Pick(CardEffectType::BossDamage50);
  fortress.TakeDamage(20, DamageType::Normal, false);
  // The card adds half: 20 becomes 30.
  EXPECT_EQ(fortress.Health()->MaxHealth() - fortress.Health()->CurrentHealth(), 30);

  Slay(fortress);
  // The second blow lands on a dead boss and must not count as another victory.
  Slay(fortress);
  EXPECT_TRUE(mortar->IsDead());
  EXPECT_EQ(victories, 1);
  player->Wait(5.1F);
  EXPECT_FALSE(bar);
}

TEST_F(Bosses, TheWalkerRisesForGoodBelowFourFifthsAndOnlyThenLaysBombs) {
  auto& walker = Spawn<DualPhaseBoss>("bosses/walker", {8, 0}, R"({"health": 1000})");
  const auto bombIsOut = [] {
    return std::ranges::any_of(ShotsInFlight(),
                               [](Bullet* shot) { return dynamic_cast<FallingBullet*>(shot) != nullptr; });
  };
  const Object& hull = *walker.GetObject().Find("Hull");
  Drive();
  // In the first chapter and level, a health of 1000 grows to 1400, so four fifths is 1120. This
  // hit leaves 1121, one point above it, and the next leaves 1119.
  walker.TakeDamage(279, DamageType::Normal, false);
  EXPECT_FALSE(player->WaitUntil(bombIsOut, 20));
  const float onWheels = hull.Position().y;

  walker.TakeDamage(2, DamageType::Normal, false);
  // Healing lifts the walker back over the limit, which must not send it back to its wheels.
  walker.Health()->RestoreHealth(1000);
  EXPECT_TRUE(walker.IsPhaseTwo());
  EXPECT_TRUE(walker.GetObject().Get<BoxCollider>()->IsEnabled());
  EXPECT_TRUE(player->WaitUntil(bombIsOut, 30));
  EXPECT_GT(hull.Position().y, onWheels + 0.8F);
}

TEST_F(Bosses, TheBaronsCannonAlwaysFollowsHisArtillery) {
  auto& baron = Spawn<TrainBoss>("bosses/baron", {7, 0});
  Drive();
  for (int round = 0; round < 6; ++round) {
    // From the second round on, the state is still SecondaryAttack here, so this waits for new
    // artillery and cannot be met by the last round's.
    ASSERT_TRUE(player->WaitUntil([&] { return baron.CurrentState() == TrainBossState::PrimaryAttack; }, 60));
    // Time for one round of artillery, and not for two.
    ASSERT_TRUE(player->WaitUntil([&] { return baron.CurrentState() == TrainBossState::SecondaryAttack; }, 4));
  }
}

}  // namespace
}  // namespace cinder
