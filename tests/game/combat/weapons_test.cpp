/*
 * Lets placed weapons fight dummies and checks their aim, damage, volleys and the cards that
 * change them. The tests at several frame rates cover what holds for whole groups of weapons: they
 * kill, spare the train and land where they aimed. The others mostly start with FightAfterMerging,
 * which stores the weapon in `item` and returns its target, then observe the active bullets or the
 * dummy's recorded hits. Since bullets are found by asking for the active ones, tests that count
 * volleys must empty the air between them.
 */
#include "engine/render/drawables/line_renderer.h"
#include "game/combat/projectiles/bullet_pool_manager.h"
#include "game/combat/projectiles/plain_bullets.h"
#include "game/combat/projectiles/shootable_bullets.h"
#include "game/garage/inventory_system.h"
#include "support/fight_test.h"

namespace cinder {
namespace {

using enum CardEffectType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::array Weapons{ItemType::MachineGun, ItemType::Infantry,       ItemType::Flamethrower,
                             ItemType::Laser,      ItemType::Cannon,         ItemType::BoltLacer,
                             ItemType::Pitcher,    ItemType::GrenadeLauncher};
constexpr Vec2 Ahead{6, 0.8F};

class WeaponsAtRate : public FightAtRateTest {};
INSTANTIATE_TEST_SUITE_P(, WeaponsAtRate, FrameRates());

TEST_P(WeaponsAtRate, EachKillsASoldierSizedTargetAndNeverHurtsTheTrain) {
  for (const ItemType weapon : Weapons) {
    // A fresh stage for each weapon keeps the previous one and its shots out of the fight.
    SetStage(GetParam());
    Place(weapon);
    Dummy& dummy = SpawnDummy(Ahead);
    dummy.health = 60;
    OpenFire();
    // Read before the first frame of the fight, so damage from the weapon's own blasts would show
    // up in the comparison.
    const float health = TrainHealth();
    EXPECT_TRUE(player->WaitUntil([&] { return dummy.IsDead(); }, 7)) << NameOf(weapon);
    EXPECT_EQ(TrainHealth(), health) << NameOf(weapon);
  }
}

TEST_P(WeaponsAtRate, ShellsBoltsAndRocketsLandWhereTheyWereAimed) {
  for (const ItemType weapon : {ItemType::Cannon, ItemType::BoltLacer, ItemType::GrenadeLauncher}) {
    // Ahead, behind and high up, so that aiming to both sides and upwards is covered.
    for (const Vec2 centre : {Vec2{7.5F, 0.8F}, Vec2{-5, 0.8F}, Vec2{6, 7}}) {
      SetStage(GetParam());
      Place(weapon);
      const Dummy& dummy = SpawnDummy(centre);
      OpenFire();
      ASSERT_TRUE(player->WaitUntil([] { return !Active<Bullet>().empty(); }, 3));
      // Kept as a reference because the shot is looked at after the hit, when it may have gone
      // inactive; what counts is the last position it had.
      const Bullet& shot = *Active<Bullet>().front();
      ASSERT_TRUE(player->WaitUntil([&] { return !dummy.hits.empty(); }, 2)) << NameOf(weapon) << " at " << centre.x;
      EXPECT_LT(Distance(shot.Position(), centre), 1.2F) << NameOf(weapon) << " at " << centre.x;
    }
  }
}

class Weapon : public FightTest {
 protected:
  /// A fight in which the cards were picked for a level-1 item that was then merged into a level-2 one.
  Dummy& FightAfterMerging(ItemType type, std::initializer_list<CardEffectType> cards) {
    SetStage();
    ActiveItemBase& before = Place(type);
    for (const CardEffectType card : cards) Pick(card);
    // The first item is gone before the second exists, so the cards must be remembered for the
    // item type and applied to one placed later. `before` must not be used from here on.
    Scrap(before);
    item = Place(type, {0, 1}, 2);
    OpenFire();
    return SpawnDummy(Ahead);
  }
  /// Waits for the next frame that launches anything, and clears the air of it.
  size_t NextVolley() {
    player->WaitUntil([] { return !Active<Bullet>().empty(); }, 5);
    // Counts what is in the air in the first frame that has anything, so a shot launched a frame
    // later would belong to the next volley. Zero means that nothing was fired in time. Without
    // the clearing, the next call would return at once with the same bullets.
    const size_t count = Active<Bullet>().size();
    BulletPoolManager::Instance->ClearAllPools();
    return count;
  }
  void AwaitHits(const Dummy& dummy, size_t count) {
    // At least `count`, because several hits can land in one frame. Tests that need an exact
    // number compare the list of hits themselves.
    EXPECT_TRUE(player->WaitUntil([&] { return dummy.hits.size() >= count; }));
  }
  float Attack() const { return item->StatValue(StatType::Attack); }

  // Set by FightAfterMerging; Attack() must not be called before that.
  Ref<ActiveItemBase> item;
};

TEST_F(Weapon, AGunTurnsBeforeItFiresAndComesBackToTheNearestTarget) {
  SetStage();
  Place(ItemType::MachineGun);
  const Dummy& overhead = SpawnDummy({-1, 8});
  OpenFire();
  ASSERT_TRUE(player->WaitUntil([] { return !Active<Bullet>().empty(); }, 2));
  // 90 degrees is straight up, roughly towards the dummy at (-1, 8), so the first bullet must not
  // leave before the barrel has turned.
  EXPECT_NEAR(Active<Bullet>().front()->GetObject().Rotation(), 90, 19);

  const Dummy& nearer = SpawnDummy({3, 2});
  // The gun may not drop its target the moment a nearer one appears: in the first 2 the new dummy
  // stays unhurt, and by the end of the next 2 it must have been hit.
  player->Wait(2);
  EXPECT_THAT(overhead.hits, testing::Not(IsEmpty()));
  EXPECT_THAT(nearer.hits, IsEmpty());
  player->Wait(2);
  EXPECT_THAT(nearer.hits, testing::Not(IsEmpty()));
}

TEST_F(Weapon, ACriticalDoublesABulletButOnlyMarksAShell) {
  for (const auto& [type, factor] :
       {std::pair{ItemType::MachineGun, 2.F}, {ItemType::Infantry, 2.F}, {ItemType::Cannon, 1.F}}) {
    const Dummy& dummy = FightAfterMerging(type, {});
    // A chance of 100 makes every hit critical, so the outcome does not depend on luck. The
    // cannon's hit carries the mark too, but its damage stays at 1 times the attack.
    item->Stats().at(StatType::CritChance).SetBaseValue(100);
    AwaitHits(dummy, 1);
    EXPECT_THAT(dummy.hits, ElementsAre(testing::FieldsAre(Attack() * factor, testing::_, true)));
  }
}

TEST_F(Weapon, CardsAddProjectilesToAVolley) {
  struct Case {
    ItemType type;
    std::initializer_list<CardEffectType> cards;
    std::vector<size_t> volleys;
  };
  // Pitcher_ConditionalDouble adds one ball to every second volley: 1, 2, 1 by itself and 2, 3, 2,
  // 3 on top of the double shot. Listing several volleys in a row is what tells this from a
  // constant bonus.
  for (const Case& fight :
       {Case{ItemType::Infantry, {}, {1, 1}}, Case{ItemType::Infantry, {Infantry_DoubleShot}, {2, 2}},
        Case{ItemType::Flamethrower, {}, {1, 1}}, Case{ItemType::Flamethrower, {Flamer_TripleShot}, {3, 3}},
        Case{ItemType::Pitcher, {}, {1, 1}}, Case{ItemType::Pitcher, {Pitcher_ConditionalDouble}, {1, 2, 1}},
        Case{ItemType::Pitcher, {Pitcher_DoubleShot, Pitcher_ConditionalDouble}, {2, 3, 2, 3}}}) {
    FightAfterMerging(fight.type, fight.cards);
    std::vector<size_t> volleys(fight.volleys.size());
    std::ranges::generate(volleys, [&] { return NextVolley(); });
    EXPECT_EQ(volleys, fight.volleys) << NameOf(fight.type);
  }
}

TEST_F(Weapon, ContinuousFireBuildsUpToItsLimitAndLapsesInAPause) {
  Dummy& dummy = FightAfterMerging(ItemType::MachineGun, {MG_ContinuousFire});
  // With a base of 20 each step of 5% is exactly 1. The first hit already has one step, the sixth
  // reaches the limit of 30% at 26, and the seventh stays there.
  item->Stats().at(StatType::Attack).SetBaseValue(20);
  AwaitHits(dummy, 7);
  EXPECT_THAT(dummy.Damages(), ElementsAre(21, 22, 23, 24, 25, 26, 26));

  // Leaves the gun without a target for 2.5, long enough for the bonus to lapse, so the next dummy
  // must take 21 again and not 26.
  dummy.health = 0;
  player->Wait(2.5F);
  const Dummy& next = SpawnDummy(Ahead + Vec2{-1, 0.3F});
  AwaitHits(next, 1);
  EXPECT_THAT(next.Damages(), ElementsAre(21));
}

TEST_F(Weapon, TheBounceCardCarriesTheGunnersShotToASecondTarget) {
  FightAfterMerging(ItemType::Infantry, {Infantry_Bounce});
  // The gun aims at the nearer dummy that FightAfterMerging spawned, so a hit on this one, 6 away
  // from it, has to come from a bounce.
  AwaitHits(SpawnDummy({9, 6}), 1);
}

TEST_F(Weapon, TheSequentialCardSendsASecondShellUnlessTheFightEnds) {
  FightAfterMerging(ItemType::Cannon, {Cannon_SequentialShot});
  NextVolley();
  // NextVolley has removed the first shell, so the one in the air after 0.3 is the follow-up.
  player->Wait(0.3F);
  EXPECT_THAT(Active<CannonBullet>(), SizeIs(1));

  BulletPoolManager::Instance->ClearAllPools();
  NextVolley();
  // Ends the fight between the two shells; the pending second one must be dropped, not fired late.
  InventorySystem::Instance->DisableActiveItems();
  player->Wait(0.3F);
  EXPECT_THAT(Active<CannonBullet>(), IsEmpty());
}

TEST_F(Weapon, TheLancersCardsShortenTheFuseAndDoubleTheBlast) {
  const auto firstBolt = [&](std::initializer_list<CardEffectType> cards) {
    FightAfterMerging(ItemType::BoltLacer, cards);
    player->WaitUntil([] { return !Active<ArrowBullet>().empty(); });
    const ArrowBullet& bolt = *Active<ArrowBullet>().at(0);
    // Holds with the blast card too: the doubling is a flag on the bolt and must not change its
    // direct damage.
    EXPECT_EQ(bolt.Damage(), item->GetItem().Data().BaseValue());
    return std::pair{bolt.LifeTime(), bolt.ExplodeDoubleDamage};
  };
  const auto [fuse, isDeadly] = firstBolt({});
  EXPECT_FALSE(isDeadly);
  EXPECT_EQ(firstBolt({BoltLancer_QuickFuse, BoltLancer_DeadlyBlast}), std::pair(fuse / 2, true));
}

TEST_F(Weapon, MoreBouncesCarryABallFurther) {
  const auto reach = [&](std::initializer_list<CardEffectType> cards) {
    FightAfterMerging(ItemType::Pitcher, cards);
    player->WaitUntil([] { return !Active<Bullet>().empty(); });
    const Bullet& ball = *Active<Bullet>().at(0);
    player->WaitUntil([&] { return !ball.IsActiveAndEnabled(); });
    return ball.Position().x;
  };
  // The compiler may run the two calls in either order, which does not matter because each sets up
  // a stage of its own.
  EXPECT_GT(reach({Pitcher_BounceIncrease}), reach({}) + 3);
}

TEST_F(Weapon, RocketCardsMakeEveryThirdThenEverySecondRocketCritical) {
  const auto criticals = [&](std::initializer_list<CardEffectType> cards) {
    const Dummy& dummy = FightAfterMerging(ItemType::GrenadeLauncher, cards);
    AwaitHits(dummy, 6);
    std::string pattern;
    for (const Dummy::Hit& hit : dummy.hits) {
      pattern += hit.isCritical ? 'C' : '-';
      EXPECT_EQ(hit.damage, Attack() * (hit.isCritical ? 2 : 1));
    }
    return pattern;
  };
  // The threshold card does nothing by itself. It just shortens the count of the guaranteed
  // critical from three rockets to two, as the last pattern shows.
  EXPECT_EQ(criticals({Rocket_ReduceCriticalThreshold}), "------");
  EXPECT_EQ(criticals({Rocket_GuaranteedCriticalHit}), "--C--C");
  EXPECT_EQ(criticals({Rocket_GuaranteedCriticalHit, Rocket_ReduceCriticalThreshold}), "-C-C-C");
}

TEST_F(Weapon, LaserCardsQuickenLengthenAndWidenTheBeam) {
  struct Beam {
    size_t ticks = 0;
    float length = 0;
    Degrees highest = 0;
  };
  const auto firstBeam = [&](std::initializer_list<CardEffectType> cards) {
    Dummy& dummy = FightAfterMerging(ItemType::Laser, cards);
    const LineRenderer& line = *item->GetObject().Find("Beam")->Get<LineRenderer>();
    // Level with the origin of the beam and 4 to its right, so the sweeping beam crosses it.
    dummy.GetObject().SetPosition(line.Position() + Vec2{4, 0});
    player->WaitUntil([&] { return line.IsEnabled(); });
    // The length is measured in the first frame in which the beam is on, then the loop follows the
    // sweep until it goes off. The hits are counted after that, so they are the ticks of one
    // complete beam.
    Beam beam{.length = Distance(line.Points().at(0), line.Points().at(1))};
    for (; line.IsEnabled(); player->Frame()) beam.highest = std::max(beam.highest, line.GetObject().Rotation());
    beam.ticks = dummy.hits.size();
    return beam;
  };
  const Beam plain = firstBeam({});
  const Beam carded = firstBeam({LaserTurret_ReducedTickInterval, LaserTurret_ExtendedLength, LaserTurret_WiderSweep});
  EXPECT_EQ(plain.ticks, 6U);
  EXPECT_EQ(carded.ticks, 8U);
  EXPECT_FLOAT_EQ(carded.length, 1.5F * plain.length);
  EXPECT_NEAR(carded.highest, 1.5F * plain.highest, 0.1F);
}

TEST_F(Weapon, EachGoesOnWhenItsTargetOrItsShotsVanishAndMayVanishItself) {
  for (const ItemType weapon : Weapons) {
    // All weapons get this card, but it matters for the cannon, which may have a second shell
    // pending when its target disappears.
    Dummy& first = FightAfterMerging(weapon, {Cannon_SequentialShot});
    AwaitHits(first, 1);
    first.GetObject().Destroy();
    // Target and shots vanish together while the weapon may still refer to them, and one frame is
    // run in that state before a new target appears.
    BulletPoolManager::Instance->ClearAllPools();
    player->Frame();
    AwaitHits(SpawnDummy(Ahead), 1);
    Scrap(*item);
    // Gives shots that were already flying time to end, so a bullet still active afterwards would
    // come from a weapon that no longer exists.
    player->Wait(7);
    EXPECT_THAT(Active<Bullet>(), IsEmpty()) << NameOf(weapon);
  }
}

}  // namespace
}  // namespace cinder
