// What must hold for every enemy of the game.

#include "game/combat/enemies/enemy_manager.h"
#include "game/combat/enemies/enemy_test.h"
#include "game/core/layers.h"
#include "game/items/raid_context.h"
#include "game/vitals/feedback/damage_text.h"

namespace cinder {
namespace {

// One enemy template and what the shared tests need to know of it: the height it starts at above
// the ground, and which of the checks apply to it.
struct Kind {
  std::string_view id;
  float height = 0;
  bool shoots = true;
  bool walks = false;  // keeps to the ground as it moves
};

// GoogleTest finds this by its name and prints the id when a test fails, in place of the struct's
// bytes.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.id; }

// Both the parameterized tests and the hill test run over this list, so an enemy is covered by
// them only once it has a row here.
const std::vector<Kind> Kinds{
    {.id = "soldiers/rifleman", .walks = true},
    {.id = "soldiers/machine_gunner"},
    {.id = "soldiers/cannon_crew"},
    {.id = "soldiers/rocketeer", .walks = true},
    {.id = "soldiers/grenadier", .walks = true},
    {.id = "soldiers/flamer", .walks = true},
    {.id = "soldiers/bomber", .shoots = false, .walks = true},
    {.id = "soldiers/paratrooper", .height = 9},
    {.id = "machines/helicopter", .height = 9},
    {.id = "machines/tank", .walks = true},
    {.id = "machines/tower"},
    {.id = "structures/crate", .shoots = false},
    {.id = "structures/crate_stack", .shoots = false},
    {.id = "structures/barrel", .shoots = false},
    {.id = "structures/barrels", .shoots = false},
    {.id = "structures/barricade", .shoots = false},
    {.id = "structures/scaffold"},
    {.id = "structures/hover_platform", .height = 4},
    {.id = "structures/rope", .height = 3},
    {.id = "bosses/boar", .walks = true},
    {.id = "bosses/hornet", .height = 7},
    {.id = "bosses/baron", .walks = true},
    {.id = "bosses/fortress"},
    {.id = "bosses/walker", .walks = true},
};

class EveryEnemy : public EnemyTest, public testing::WithParamInterface<Kind> {};

// The test is named by what follows the slash, "bosses/boar" becoming "boar". GoogleTest wants
// these names unique and made of letters, digits and underscores, so two folders cannot share a
// file name.
INSTANTIATE_TEST_SUITE_P(, EveryEnemy, testing::ValuesIn(Kinds), [](const auto& kind) {
  return std::string(kind.param.id.substr(kind.param.id.find('/') + 1));
});

TEST_P(EveryEnemy, SleepsUntilItIsSeenAndThenHurtsTheTrain) {
  for (const int framesPerSecond : {30, 60, 120}) {
    SCOPED_TRACE(framesPerSecond);
    Begin(framesPerSecond);
    const Ref<BaseEnemy> enemy = Spawn(GetParam().id, {14, GetParam().height});
    // At 14 the enemy is still outside the view and asleep, and even a deadly blow must neither
    // wake nor kill it.
    Slay(*enemy);
    ASSERT_FALSE(enemy->IsActivated() || enemy->IsDead());

    Drive();
    ASSERT_TRUE(player->WaitUntil([&] { return enemy->IsActivated(); }, 6));
    if (GetParam().id == "bosses/fortress") Train().MovementController().SetBossStopMode(&enemy->GetObject(), 7.4F);
    ASSERT_TRUE(player->WaitUntil([] { return Wounds() > 0; }, 10));
    // One that cannot shoot has to ram, and that is the end of it.
    EXPECT_EQ(enemy.IsAlive() && !enemy->IsDead(), GetParam().shoots);
  }
}

TEST_P(EveryEnemy, DiesOnceForItsExperienceAndIsRemoved) {
  Begin();
  const auto& manager = *Level(GetParam().id, {8, GetParam().height}, "{}").Get<EnemyManager>();
  // A copy of the list, because the manager drops its dead while the loop below is still going
  // through them.
  const auto enemies = manager.Enemies();
  // Sleeping enemies take no damage, so the first and the last of the group must both be awake
  // before the killing starts.
  ASSERT_TRUE(player->WaitUntil([&] { return enemies.back()->IsActivated() && enemies.front()->IsActivated(); }, 2));

  int worth = 0;
  // Riders first, or the fortress would take its mortar with it.
  for (auto rider = enemies.rbegin(); rider != enemies.rend(); ++rider) {
    BaseEnemy* enemy = *rider;
    worth += enemy->Data().Experience;
    Slay(*enemy);
    // A further hit on the dead must not pay again; the sum of experience below would show it.
    enemy->Health()->TakeDamage(1);
    EXPECT_EQ(enemy->GetObject().GetLayer(), CollisionLayers::DeadEnemy);
  }
  EXPECT_EQ(Experience(), worth);
  EXPECT_TRUE(player->WaitUntil([&] { return manager.Enemies().empty(); }, 6));
}

TEST_P(EveryEnemy, LeavesNothingBehindWhenItsLevelIsUnloadedInMidAttack) {
  Begin();
  Object& level = Level(GetParam().id, {7, GetParam().height});
  // The result is ignored, since some kinds never shoot. For them this only lets four seconds go
  // by.
  player->WaitUntil([] { return !ShotsInFlight().empty(); }, 4);
  const auto enemies = level.Get<EnemyManager>()->Enemies();
  // Where there are several, one is killed first, so that the level is unloaded with a dying enemy
  // in it as well as living ones.
  if (enemies.size() > 1) Slay(*enemies.front());
  level.Destroy();
  // Anything the enemies had set to happen later comes due in this time, and must cope with their
  // being gone.
  player->Wait(6);
  for (const auto& enemy : enemies) EXPECT_FALSE(enemy);
}

using Enemies = EnemyTest;

TEST_F(Enemies, NoneFallsThroughHillyGroundAliveOrDead) {
  // Flat up to x 0, then waves 0.8 high and about 19 long. The points below trace it every half
  // unit from -20 to 59.5.
  const auto groundAt = [](float x) { return 0.8F * std::sin(std::max(x, 0.F) / 3); };
  std::vector<Vec2> hills;
  for (int step = -40; step < 120; ++step) hills.emplace_back(step * 0.5F, groundAt(step * 0.5F));

  for (const int framesPerSecond : {30, 60, 120}) {
    for (const Kind& kind : Kinds) {
      // Structures that stay where they are put are left out.
      if (!kind.walks && kind.id.starts_with("structures")) continue;
      SCOPED_TRACE(fmt::format("{} at {}", kind.id, framesPerSecond));
      Begin(framesPerSecond, hills);
      const Ref<BaseEnemy> enemy = Spawn(kind.id, {10, groundAt(10) + kind.height});
      Drive();
      // Nine seconds in all: three alive, then the kill, then six in which the body must be
      // removed. The loop ends early once it is.
      for (int frame = 0; frame < 9 * framesPerSecond && enemy; ++frame) {
        const float height = enemy->Position().y - groundAt(enemy->Position().x);
        ASSERT_GT(height, -0.3F) << frame;
        // Living walkers must also not float: they stay within 0.4 above the ground. The dead may
        // be thrown higher.
        if (kind.walks && !enemy->IsDead()) {
          ASSERT_LT(height, 0.4F) << frame;
        }
        if (frame == 3 * framesPerSecond) Slay(*enemy, DamageType::Explosive);
        player->Frame();
      }
      EXPECT_FALSE(enemy);
    }
  }
}

TEST_F(Enemies, GrowWithTheChapterAndTheLevel) {
  struct Case {
    int chapter, level, baseHealth, baseDamage, health, damage;
  };
  // The last two rows pin the rounding. A damage of 3 gives 4 and 5 gives 8, which fits a factor
  // of 1.5 with halves going to the even number: 4.5 to 4, and 7.5 to 8.
  for (const Case& row : {Case{1, 1, 100, 10, 140, 10}, Case{1, 3, 100, 10, 196, 12}, Case{2, 1, 100, 10, 125, 12},
                          Case{3, 2, 200, 10, 360, 15}, Case{1, 6, 100, 3, 280, 4}, Case{1, 6, 100, 5, 280, 8}}) {
    Begin();
    // Set after Begin and before Spawn, since the enemy takes its numbers from the context as it
    // is made. The level index counts from 0, so level 3 is stored as 2.
    RaidContext::Get().chapterNumber = row.chapter;
    RaidContext::Get().levelIndex = row.level - 1;
    const auto params = fmt::format(R"({{"health": {}, "damage": {}}})", row.baseHealth, row.baseDamage);
    const BaseEnemy& enemy = Spawn("soldiers/rifleman", {20, 0}, params);
    EXPECT_EQ(enemy.Health()->MaxHealth(), row.health);
    EXPECT_EQ(enemy.Data().Damage, row.damage);
  }
}

TEST_F(Enemies, ARamCostsTheTrainTheEnemysDamageAndPaysItsExperience) {
  Begin();
  const Ref<BaseEnemy> wall = Spawn("structures/barricade", {7, 0}, R"({"damage": 20, "experience": 7})");
  Drive();
  ASSERT_TRUE(player->WaitUntil([&] { return !wall; }, 4));
  // In the first chapter and level damage is not raised, as the first row of the growth test
  // shows, so the 20 arrives unchanged.
  EXPECT_EQ(Wounds(), 20);
  EXPECT_EQ(Experience(), 7);
  EXPECT_EQ(Active<DamageText>().size(), 1) << "only the train's own number shows";
}

}  // namespace
}  // namespace cinder
