/*
 * Launches projectiles straight from the bullet pools, without a weapon, and checks what they hit
 * and when they end. A test takes a bullet by pool name, places it, then calls the initializer of
 * its kind. The simulated player then runs frames until the bullet goes inactive, which is the
 * sign that a shot is over. Hits are read from the dummies or from the loss of train health. The
 * flight tests repeat at several frame rates, because the distance covered in one frame decides
 * what a shot could skip; the pool tests do not.
 */
#include "engine/render/camera.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "game/combat/projectiles/bullet_pool_manager.h"
#include "game/combat/projectiles/enemy_bullet_target.h"
#include "game/combat/projectiles/plain_bullets.h"
#include "game/combat/projectiles/shootable_bullets.h"
#include "game/items/raid_context.h"
#include "support/fight_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Vec2 Left{-1, 0};
constexpr Vec2 Right{1, 0};

// The position is set before the caller launches the bullet, so the flight starts from there. The
// name must belong to a pool: GetBullet returns null for an unknown one, and the result is
// dereferenced here.
template <class Kind = Bullet>
Kind& Take(std::string_view pool, Vec2 position) {
  const Ref<Kind> bullet = BulletPoolManager::Instance->GetBullet<Kind>(pool);
  bullet->GetObject().SetPosition(position);
  return *bullet;
}

class Projectiles : public FightAtRateTest {
 protected:
  // False means that the bullet was still active when the 15 ran out. Callers put it in an
  // assertion, so a shot that never ends fails the test instead of hanging it.
  bool Ends(const Bullet& bullet) {
    return player->WaitUntil([&] { return !bullet.IsActiveAndEnabled(); }, 15);
  }
  static Vec2 AimPoint() { return Train().GetEnemyTargetTransform().Position(); }
};
INSTANTIATE_TEST_SUITE_P(, Projectiles, FrameRates());

TEST_P(Projectiles, AFastBulletStopsInTheFirstTargetWhereverItStarts) {
  const Dummy& front = SpawnDummy({20, 1});
  const Dummy& behind = SpawnDummy({20.7F, 1});
  for (int i = 0; i < 10; ++i) {
    // The start shifts by 0.13 a round, from 12 to 13.17, so that the frame steps fall differently
    // around the target. At 60 frames a second a speed of 40 gives steps of 0.67, almost the 0.7
    // between the two dummies, so checking just the end point of a step could miss the front one.
    Bullet& bullet = Take("GunTurretBullet", {12 + 0.13F * static_cast<float>(i), 1});
    bullet.Initialize(Right, 40, 3, BulletOwner::Player, false);
    ASSERT_TRUE(Ends(bullet));
  }
  EXPECT_THAT(front.hits, SizeIs(10));
  EXPECT_THAT(behind.hits, IsEmpty());
}

TEST_P(Projectiles, AJumpingBulletHitsTheNearestOtherTargetAndNoThird) {
  const Dummy& first = SpawnDummy({15, 1});
  const Dummy& farther = SpawnDummy({20, 1});
  // Measured from the first target at (15, 1), this one is 3.16 away and the farther one 5, though
  // that one lies straight ahead. From here the farther one is 6.7 away, still inside the radius
  // of 10, so the bounce count of 1 is what must spare it.
  const Dummy& nearer = SpawnDummy({14, 4});
  auto& bullet = Take<BouncingInfantryBullet>("InfantryBullet", {10, 1});
  bullet.Initialize(Right, 24, 5, BulletOwner::Player, false);
  bullet.BounceCount = 1;
  bullet.BounceRadius = 10;
  ASSERT_TRUE(Ends(bullet));
  EXPECT_THAT(first.Damages(), ElementsAre(5));
  EXPECT_THAT(nearer.Damages(), ElementsAre(5));
  EXPECT_THAT(farther.hits, IsEmpty());
}

TEST_P(Projectiles, ABoltPiercesSticksInTheGroundAndExplodesWhenItsFuseEnds) {
  const Dummy& pierced = SpawnDummy({11, 1});
  auto& bolt = Take<ArrowBullet>("ArrowBullet", {10, 1});
  bolt.Initialize(Right, 19, 7, BulletOwner::Player, false);
  bolt.ExplodeDoubleDamage = true;
  ASSERT_TRUE(player->WaitUntil([&] { return bolt.IsStuck(); }, 1));
  EXPECT_NEAR(bolt.Position().y, 0, 0.3F);

  // Spawned once the bolt is stuck, so the flight cannot touch it and its one hit has to be the
  // blast: 2 * 7 = 14, marked critical. The pierced dummy must keep its single hit of 7, and the
  // bolt's own damage must still read 7, so the doubling belongs to the explosion alone.
  const Dummy& bystander = SpawnDummy(bolt.Position() + Vec2{1.5F, 1});
  ASSERT_TRUE(Ends(bolt));
  EXPECT_THAT(pierced.Damages(), ElementsAre(7));
  EXPECT_THAT(bystander.hits, ElementsAre(testing::FieldsAre(14, DamageType::Explosive, true)));
  EXPECT_EQ(bolt.Damage(), 7);
}

TEST_P(Projectiles, ABallNeverSinksAndEndsAtItsLastBounce) {
  auto& ball = Take<BouncingBullet>("PitcherBounceBullet", {10, 6});
  ball.InitializeBouncingBullet(4, 2, 0, 1, BulletOwner::Player, false);
  int bounces = 0;
  // The ball is checked before the frame is run, so the frame in which it goes inactive is still
  // examined and its last bounce can count.
  for (bool falling = false; ball.IsActiveAndEnabled();) {
    const float before = ball.Position().y;
    player->Frame();
    ASSERT_GE(ball.Position().y, 0);
    // A bounce is a frame that does not fall after one that did. std::exchange returns the old
    // state and stores the new one, and && evaluates its right side afterwards, so !falling
    // already reads the new state.
    if (std::exchange(falling, ball.Position().y < before) && !falling) ++bounces;
  }
  EXPECT_EQ(bounces, 4);
}

TEST_P(Projectiles, EveryEnemyShotHurtsTheMovingTrainOnceAndSparesItsOwnSide) {
  Drive();
  const auto expectOneHit = [&](const Bullet& bullet, std::string_view pool) {
    // Health is read after the launch but before the next frame, so the difference covers this
    // shot's whole flight. Exactly 9 rules out both a miss and a second hit.
    const float before = TrainHealth();
    EXPECT_TRUE(Ends(bullet)) << pool;
    EXPECT_EQ(before - TrainHealth(), 9) << pool;
  };
  Dummy& comrade = SpawnDummy({4, 0});
  // Parented to the train's moving target so that it keeps up with the train while the shots come
  // in.
  comrade.GetObject().SetParent(&Train().GetMovingTargetTransform());
  // A function rather than a value, because the train is driving and each shot needs the position
  // of its own moment.
  const auto muzzle = [] { return AimPoint() + Vec2{7, 0}; };

  for (const char* pool : {"EnemyBullet0", "EnemyBullet1", "EnemyFlamethrowerBullet_0"}) {
    Bullet& bullet = Take(pool, muzzle());
    bullet.Initialize(Left, 8, 9, BulletOwner::Enemy, false);
    expectOneHit(bullet, pool);
  }
  for (const char* pool : {"EnemyRocketBullet_0", "EnemyRocketBullet_1", "EnemyBossBullet_0"}) {
    auto& shell = Take<GrenadeBullet>(pool, muzzle());
    // This overload takes a direction and the other one a point to land on. The 9.9 given here
    // must still cost the train exactly 9.
    shell.InitializeGrenade(Left, 9.9F, BulletOwner::Enemy, 5);
    expectOneHit(shell, pool);
  }
  for (const char* pool :
       {"EnemyGrenadeBullet_0", "EnemyTankBullet_0", "EnemyTankBullet_1", "EnemyBossBullet_1", "Enemy_BossBullet_2"}) {
    auto& shell = Take<GrenadeBullet>(pool, muzzle());
    shell.InitializeGrenade(AimPoint(), 5, 9, BulletOwner::Enemy, 5);
    expectOneHit(shell, pool);
  }
  auto& rocket = Take<RocketBullet>("EnemyRocketBullet_2", muzzle() + Vec2{0, 6});
  rocket.Initialize(Left, 5, 9, BulletOwner::Enemy, false);
  rocket.InitializeEnemyRocketBullet(AimPoint(), 1.5F, 5);
  expectOneHit(rocket, "rocket");

  Bullet& bomb = Take("Enemy_BossBullet_3", muzzle() + Vec2{0, 4});
  bomb.Initialize({0, 0}, 5, 9, BulletOwner::Enemy, false);
  // The bomb gets no direction and has to settle at height 0.5. As expectOneHit reads the health
  // only after this wait, damage done during it would go uncounted and the check for 9 would fail.
  player->Wait(1.5F);
  EXPECT_NEAR(bomb.Position().y, 0.5F, 0.01F);
  expectOneHit(bomb, "bomb");

  EXPECT_THAT(comrade.hits, IsEmpty());
}

TEST_P(Projectiles, GrenadesBombsAndRocketsAreShotDownBeforeTheyArrive) {
  Place(ItemType::Infantry, {0, 1}, 4);
  OpenFire();
  const float health = TrainHealth();

  auto& grenade = Take<GrenadeBullet>("EnemyGrenadeBullet_0", {7, 1});
  // Its arc travels at the train's speed even while the train stands, so it is aimed that much further back.
  grenade.InitializeGrenade(AimPoint() + Left * (5.5F * Train().MovementController().MoveSpeed()), 5.5F, 9,
                            BulletOwner::Enemy, 5);
  // The wait of 5 is shorter than the flight of 5.5, so a grenade that ends in time was shot down
  // and did not land. The health check at the end covers all three shots.
  EXPECT_TRUE(player->WaitUntil([&] { return !grenade.IsActiveAndEnabled(); }, 5));

  auto& rocket = Take<RocketBullet>("EnemyRocketBullet_2", {10, 6});
  rocket.Initialize(Left, 2, 9, BulletOwner::Enemy, false);
  rocket.InitializeEnemyRocketBullet(AimPoint(), 1.5F, 2);
  EXPECT_TRUE(player->WaitUntil([&] { return !rocket.IsActiveAndEnabled(); }, 5));

  Bullet& bomb = Take("Enemy_BossBullet_3", {7, 4});
  bomb.Initialize({0, 0}, 5, 9, BulletOwner::Enemy, false);
  EXPECT_TRUE(player->WaitUntil([&] { return !bomb.IsActiveAndEnabled(); }, 5));
  EXPECT_EQ(TrainHealth(), health);
}

class Pools : public FightTest {
 protected:
  Pools() { SetStage(); }
};

TEST_F(Pools, AShootableShotGetsTougherWithTheRaidAndComesBackWhole) {
  EXPECT_FLOAT_EQ(BulletData{}.GetScaledHealth(3, 2), 77);

  RaidContext::Get().chapterNumber = 6;  // doubles the bomb's 60
  // With 120 health, 119 damage leaves 1 and the next 2 finish the bomb. The second flight repeats
  // this after the first bomb was destroyed, so a bomb that came back with its old health would
  // fail at the 119. No frame is run: the bomb must go inactive within TakeDamage itself.
  for (int flight = 0; flight < 2; ++flight) {
    Bullet& bomb = Take("Enemy_BossBullet_3", {20, 5});
    bomb.Initialize({0, 0}, 5, 9, BulletOwner::Enemy, false);
    auto& target = *bomb.GetObject().Get<EnemyBulletTarget>();
    target.TakeDamage(119, DamageType::Normal, false);
    EXPECT_TRUE(bomb.IsActiveAndEnabled());
    target.TakeDamage(2, DamageType::Normal, false);
    EXPECT_FALSE(bomb.IsActiveAndEnabled());
  }
}

TEST_F(Pools, GrowWhenAllAreInFlightAndClearWithoutAnExplosion) {
  // Stands 1.5 below the point where the shells start, to record a blast if clearing the pools set
  // one off.
  const Dummy& dummy = SpawnDummy({20, 1});
  for (int i = 0; i < 30; ++i) Take("CannonBullet", {20, 2.5F}).Initialize({0, 1}, 5, 9, BulletOwner::Player, false);
  EXPECT_THAT(Active<CannonBullet>(), SizeIs(30));

  BulletPoolManager::Instance->ClearAllPools();
  player->Wait(1);
  EXPECT_THAT(Scene::Get().FindAll<Bullet>(), IsEmpty());
  EXPECT_THAT(dummy.hits, IsEmpty());
  // Clearing must leave the pools usable: a new shell can still be taken.
  EXPECT_NE(BulletPoolManager::Instance->GetBullet("CannonBullet"), nullptr);
}

TEST_F(Pools, OurRocketsFadeOutBeneathTheScreensTopBarAndShowBelowIt) {
  const Camera& view = *Camera::Main();
  // The orthographic size is half the visible height, so this is the upper edge of the view. A
  // rocket 1 below it must be fully transparent and one 6 below it fully opaque.
  const float top = view.Position().y + view.OrthographicSize();
  for (const auto& [depth, shown] : {std::pair{1.F, 0.F}, {6.F, 1.F}}) {
    auto& rocket = Take<RocketBullet>("RocketBullet", {5, top - depth});
    rocket.Initialize({0, 1}, 1, 9, BulletOwner::Player, false);
    rocket.InitializeRocketBullet({5, 0}, 1, 1, 1.5F);
    player->Frame();
    EXPECT_FLOAT_EQ(rocket.GetObject().Find("Picture")->Get<SpriteRenderer>()->GetColor().a, shown) << depth;
  }
}

TEST_F(Pools, AnUnknownNameGivesNothingAndAnError) {
  // Differs from a real pool name in its capitals alone, so the lookup has to be case-sensitive.
  EXPECT_EQ(BulletPoolManager::Instance->GetBullet("cannonbullet"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("\"cannonbullet\"")));
}

}  // namespace
}  // namespace cinder
