/*
 * Counts heap allocations during stretches of simulated play and expects none once everything has
 * warmed up. The tests that expect zero first let the same work run uncounted, so that pools and
 * lists reach their size, and then measure a repeat. Each also checks that something really
 * happened meanwhile, since an idle stage would pass as well. The last test watches the number of
 * scene objects instead.
 */
#include "allocation/allocation_counter.h"
#include "arena/arena.h"
#include "engine/time/timer.h"
#include "game/combat/projectiles/bullet_pool_manager.h"
#include "game/combat/projectiles/plain_bullets.h"
#include "game/combat/projectiles/shootable_bullets.h"
#include "support/fight_test.h"

namespace cinder {
namespace {

using Allocation = FightTest;

TEST_F(Allocation, IsCounted) {
  std::vector<std::string> kept;
  // One allocation for the vector's first element and one for the text, as 100 characters are too
  // long to be stored inside the string. A counter that missed these would make the zeros below
  // worthless.
  EXPECT_EQ(AllocationsDuring([&] { kept.emplace_back(100, 'x'); }), 2);
}

// Steps one unit right, then one back, for ever. Started at x = 29 beside the dummy at 30, it
// keeps making new contacts.
struct Pacer : Component {
  void OnCreate() override { Pace(); }
  Routine Pace() {
    for (float way = 1;; way = -way) {
      co_await Wait(0.3F);
      GetObject().Translate({way, 0});
      co_await NextFrame();
    }
  }
  void OnContact(Collider& /*other*/) override { ++contacts; }
  int contacts = 0;
};

TEST_F(Allocation, NoneInAFrameInWhichNothingIsCreated) {
  SetStage();
  Drive();  // wheels, smoke and camera
  SpawnDummy({30, 1});
  const Pacer& pacer =
      Make(R"({"layer": "PlayerBullet", "position": [29, 1], "CircleCollider": {"isTrigger": true, "radius": 0.1}})")
          .Add<Pacer>();
  // The endless tween and the 60-second timer both outlast the two waits of 4 seconds, so the
  // measured frames include a running tween and a pending timer.
  TweenLocalX(Object::Create("Swing"), 1, 0.5F).SetLoops(Tween::Forever, LoopMode::Yoyo);
  After(&pacer, 60, [] {});
  player->Wait(4);  // for the lists to reach their size

  const int contactsBefore = pacer.contacts;
  EXPECT_EQ(AllocationsDuring([this] { player->Wait(4); }), 0);
  // Contacts must have gone on during the measured stretch, or the zero would say nothing about
  // them.
  EXPECT_GT(pacer.contacts, contactsBefore);
}

/// From high above the ground, so that it meets nothing.
void Fire(Bullet& bullet) {
  const Vec2 goal{60, 10};
  bullet.GetObject().SetPosition({20, 10});
  bullet.Initialize({1, 0}, 8, 1, BulletOwner::Enemy, false);
  // The kinds with a launch of their own get it on top of the common one, as their pools hand them
  // out as plain bullets.
  if (auto* ball = dynamic_cast<BouncingBullet*>(&bullet))
    ball->InitializeBouncingBullet(9, 2, 1, 1, BulletOwner::Player, false);
  if (auto* grenade = dynamic_cast<GrenadeBullet*>(&bullet))
    grenade->InitializeGrenade(goal, 2, 1, BulletOwner::Enemy, 8);
  if (auto* rocket = dynamic_cast<RocketBullet*>(&bullet)) rocket->InitializeEnemyRocketBullet(goal, 1, 8);
}

TEST_F(Allocation, NoneByAProjectileFromItsPoolToMidFlight) {
  SetStage();
  for (const std::string_view pool : {"GunTurretBullet",
                                      "InfantryBullet",
                                      "FlamethrowerFlameBullet",
                                      "CannonBullet",
                                      "ArrowBullet",
                                      "PitcherBounceBullet",
                                      "RocketBullet",
                                      "EnemyBullet0",
                                      "EnemyBullet1",
                                      "EnemyRocketBullet_0",
                                      "EnemyRocketBullet_1",
                                      "EnemyRocketBullet_2",
                                      "EnemyFlamethrowerBullet_0",
                                      "EnemyGrenadeBullet_0",
                                      "EnemyTankBullet_0",
                                      "EnemyTankBullet_1",
                                      "EnemyBossBullet_0",
                                      "EnemyBossBullet_1",
                                      "Enemy_BossBullet_2",
                                      "Enemy_BossBullet_3"}) {
    SCOPED_TRACE(pool);
    Bullet* bullet = nullptr;
    const auto fly = [&] {
      bullet = BulletPoolManager::Instance->GetBullet(pool);
      Fire(*bullet);
      // Stops short of the bullet's end: a lifetime of 0.8 seconds gives 0.6, and one of 2 seconds
      // gives 1.
      player->Wait(std::min(0.75F * bullet->LifeTime(), 1.F));
    };
    fly();  // builds the pool, and gives trails and smoke their room
    bullet->Deactivate();
    player->Wait(3);

    EXPECT_EQ(AllocationsDuring(fly), 0);
    // Still active and over a unit from the muzzle, so the count covered a real flight.
    EXPECT_TRUE(bullet->IsActiveAndEnabled());
    EXPECT_GT(Distance(bullet->Position(), {20, 10}), 1);
    bullet->Deactivate();
  }
}

TEST_F(Allocation, ALongFightLivesOffItsPools) {
  const auto fight = Arena::Open(options, 40);
  fight->Wait(20);
  const size_t objects = Scene::Get().ObjectCount();
  fight->Wait(30);
  EXPECT_GT(Arena::ShotsInFlight(), 20);
  // Five percent of leeway in whole numbers: 200 objects may become 210.
  EXPECT_LE(Scene::Get().ObjectCount(), objects * 21 / 20);  // a rare peak may still add a few
}

}  // namespace
}  // namespace cinder
