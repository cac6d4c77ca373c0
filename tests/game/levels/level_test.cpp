/*
 * Runs levels with a real train and checks loading, ground, entry, night, victory and boss stops.
 * The fixture defines small levels that all extend one hill, and a loader that picks them by
 * chapter and index. Enter takes a level through the loader's steps and starts its entry; the
 * tests then wait for the train and look at its position, the victories and the banners. The last
 * test walks through the real campaign instead and checks its layout.
 */
#include "engine/physics/collider.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/material.h"
#include "game/combat/enemies/bosses/boss_enemy.h"
#include "game/core/global_events.h"
#include "game/core/popups/ui_factory.h"
#include "game/items/raid_context.h"
#include "game/levels/ground_line.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_loader.h"
#include "game/levels/victory_trigger.h"
#include "game/train/train_player.h"
#include "support/fight_test.h"

namespace cinder {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Short levels in the real landscape, and the real train.
class Levels : public FightTest {
 protected:
  // Must keep the order of levelPrefabs in chapter One, because the values are passed to the
  // loader as level indices.
  enum Index { Hill, Night, DriveIn, Siege, Chase };

  Levels() {
    SetStage();
    // A boss opens its health bar.
    Make(
        R"({"Canvas": {}, "UIFactory": {"canvasParents": {"DEFAULT": ".", "INTERACT": "."}, "_uiPrefabs": "app/popups/templates"}})")
        .Get<UIFactory>()
        ->Initialize();
    // The ground climbs 1 unit between x = 2 and x = 12 and is flat after that, up to x = 24; the
    // positions expected in the tests follow from this line. These definitions must exist before
    // the loader below names the chapters.
    Define(R"({
      "hill": {"extends": "levels/landscapes/meadow", "params": {
        "ground": [[0, 0], [2, 0], [12, 1], [24, 1]],
        "enemies": [{"name": "Kite", "position": [7, 2]}, {"name": "Flag", "extends": "levels/pieces/flag", "position": [16, 0]}]
      }},
      "night": {"extends": "./hill", "params": {"night": true}},
      "drive_in": {"extends": "./hill", "LevelController": {"entryDelay": 2}},
      "siege": {"extends": "./hill", "params": {
        "mode": "Boss_Stop", "boss": "Boss",
        "enemies": [{"name": "Boss", "extends": "enemies/bosses/fortress", "position": [14, 0]}]
      }},
      "chase": {"extends": "./hill", "params": {
        "mode": "Boss_Infinite", "boss": "Boss",
        "enemies": [{"name": "Boss", "extends": "enemies/bosses/fortress", "position": [200, 0]}]
      }},
      "chapters": {"type": "ChaptersCollection", "chapters": [
        {"chapterName": "One", "levelPrefabs": ["./hill", "./night", "./drive_in", "./siege", "./chase"]},
        {"chapterName": "Two", "levelPrefabs": ["./hill", "./hill"]},
        {"chapterName": "Empty"}
      ]}
    })");
    train = Train();
    loader = MakeLoader("test/chapters");
    GlobalEvents::OnLevelVictory.Subscribe(listener, [this] { ++victories; });
    LevelController::OnMissionStart.Subscribe(listener, [this](std::string_view text) { banners.emplace_back(text); });
  }

  static LevelLoader* MakeLoader(std::string_view collection) {
    constexpr auto Loader = R"({{"LevelLoader": {{"chaptersCollection": "{}", "levelSpawnPoint": "."}}}})";
    return Make(fmt::format(Loader, collection)).Get<LevelLoader>();
  }
  // The order matters: the index selects the prefab, and the controller is there to start its
  // entry only once the level has been created and initialized. The returned object belongs to the
  // current level, so don't use it after the next Enter or an unload.
  Object& Enter(int index) {
    loader->SetCurrentLevelIndex(index);
    loader->CreateLevelInstance();
    loader->InitializeLevel();
    loader->CurrentLevelController()->EntrySequence();
    return loader->CurrentLevelController()->GetObject();
  }
  Vec2 TrainAt() const { return train->GetMovingTargetTransform().Position(); }
  bool IsMoving() const { return train->MovementController().IsMoving(); }

  Ref<TrainPlayer> train;
  Ref<LevelLoader> loader;
  Scope listener;
  int victories = 0;
  std::vector<std::string> banners;
};

TEST_F(Levels, TheLoaderStepsThroughAChapterAndKeepsItsIndexWithinIt) {
  loader->SetCurrentLevelIndex(-2);
  while (loader->HasNextLevel()) loader->AdvanceToNextLevelData();
  // One step past the last level leaves the index where it is: index 4, which is level number 5.
  loader->AdvanceToNextLevelData();
  EXPECT_EQ(RaidContext::Get().LevelNumber(), 5);
  EXPECT_EQ(loader->GetChapterData(0).BestProgress(), 4);
  EXPECT_FALSE(loader->GetChapterData(0).MaxProgressReached());

  loader->SetCurrentChapter(1);
  // Index 4 does not exist in a chapter of two levels, so it is pulled back to the last one, 1.
  // InitializeChapterData is what returns to the first level.
  EXPECT_EQ(loader->CurrentLevelIndex(), 1);
  loader->InitializeChapterData();
  EXPECT_EQ(RaidContext::Get().chapterNumber, 2);
  EXPECT_EQ(RaidContext::Get().LevelNumber(), 1);
}

TEST_F(Levels, AMissingOrEmptyChapterIsReportedAndLoadsNothing) {
  loader->SetCurrentChapter(3);
  // Chapter indices run from 0 to 2, so 3 is refused and the chapter stays the first, whose number
  // is 1.
  EXPECT_EQ(loader->CurrentChapterNumber(), 1);
  EXPECT_THROW(loader->GetChapterData(3), std::out_of_range);
  loader->SetCurrentChapter(2);
  loader->CreateLevelInstance();
  loader->InitializeLevel();
  EXPECT_EQ(loader->CurrentLevelController(), nullptr);
  EXPECT_THAT(TakeErrors(), SizeIs(3));
}

TEST_F(Levels, OneGroundLineCarriesTheTrainTheColliderAndWhatStandsOnIt) {
  Object& level = Enter(Hill);
  // Heights in a level are measured from the ground: at x = 7 the line is at 0.5, and the Kite's
  // own 2 makes 2.5.
  EXPECT_NEAR(level.Find("Kite")->Position().y, 2.5F, 1e-4F);
  ASSERT_TRUE(player->WaitUntil([&] { return TrainAt().x >= 7; }));
  EXPECT_NEAR(TrainAt().y, 0.5F, 0.02F);
  EXPECT_LT(Distance(level.GetInChildren<EdgeCollider>()->ClosestPoint(TrainAt()), TrainAt()), 0.01F);
  EXPECT_LT(Distance(level.Find("Far")->Position() - TrainAt(), {-7.15F, 0}), 1e-3F) << "the backdrop keeps up";
}

TEST_F(Levels, TheFlagWinsOnceAndTurnsRed) {
  const auto& flag = *Enter(Hill).Find("Flag")->Get<SpriteRenderer>();
  Make(R"({"layer": "EnemyActivationTrigger", "position": [16, 2], "BoxCollider": {"isTrigger": true}})");
  player->Wait(0.3F);
  EXPECT_THAT(flag.GetSprite()->name, testing::ContainsRegex("wave[234]_black"));
  // The box made above touches the flag on another layer than the train's, which must not count as
  // reaching it.
  EXPECT_EQ(victories, 0);
  ASSERT_TRUE(player->WaitUntil([&] { return !IsMoving(); }));
  EXPECT_EQ(victories, 1);
  EXPECT_THAT(flag.GetSprite()->name, testing::EndsWith("_red"));
}

TEST_F(Levels, ADelayedEntryDrivesInBeforeTheBanner) {
  Enter(DriveIn);
  // The entry delay is 2 seconds, so at 1.9 the train still stands at its start. The drive to x =
  // 0 then takes about another second, and the banner appears between 2.9 and 3.1.
  player->Wait(1.9F);
  EXPECT_EQ(TrainAt().x, -10);
  player->Wait(1);
  EXPECT_THAT(banners, SizeIs(0));
  player->Wait(0.2F);
  EXPECT_THAT(banners, ElementsAre("Mission Start"));
  EXPECT_NEAR(TrainAt().x, 0, 0.3F);
  EXPECT_TRUE(IsMoving());
}

TEST_F(Levels, NightComesAndGoesWithItsLevelAndTheHeadlightFollowsTheTrain) {
  const auto& shade = Content::Load<Material>("engine/materials/night");
  Enter(Night);
  Enter(Night);  // the first one's going must not end the second one's night
  ASSERT_TRUE(player->WaitUntil([&] { return TrainAt().x >= 7; }));
  EXPECT_TRUE(shade.IsDrawn());
  const Vec2 lamp = shade.GetVector("_LightOrigin");
  EXPECT_GT(lamp.x, TrainAt().x + 3);
  // A rise of one in ten is about 5.7 degrees, within the accepted 5.5 to 8.5.
  EXPECT_NEAR(AngleOf(shade.GetVector("_LightDirection")), 7, 1.5F) << "up the hill";

  loader->UnloadCurrentLevel();
  EXPECT_FALSE(shade.IsDrawn());
  Enter(Hill);
  player->Wait(1);
  // The lamp was copied before the unload; a day level must leave the material's light where the
  // night left it.
  EXPECT_EQ(shade.GetVector("_LightOrigin"), lamp);
}

TEST_F(Levels, TheTrainWaitsBeforeABossUntilTheVictoryUnlessItHasDied) {
  // Both rounds share one train and nothing here revives it, so the round in which it dies has to
  // come last.
  for (const bool dies : {false, true}) {
    Enter(Siege);
    ASSERT_TRUE(player->WaitUntil([&] { return !IsMoving(); }));
    // The boss stands at 14 and the train halts 7.4 before it, at about 6.6.
    EXPECT_NEAR(TrainAt().x, 14 - 7.4F, 0.1F);
    if (dies) train->TakeDamage(1'000'000);
    GlobalEvents::RaiseLevelVictory();
    EXPECT_EQ(IsMoving(), !dies);
  }
}

TEST_F(Levels, AChaseRunsOnOverSolidGroundPastTheEndOfTheLine) {
  Object& level = Enter(Chase);
  // The ground line ends at x = 24 and the boss is far off at 200, so beyond 60 the train is on
  // ground that was added past the line. The larger limit gives it time to get there.
  ASSERT_TRUE(player->WaitUntil([&] { return TrainAt().x > 60; }, 70));
  EXPECT_LT(Distance(level.GetInChildren<EdgeCollider>()->ClosestPoint(TrainAt()), TrainAt()), 0.01F);
}

TEST_F(Levels, EveryLevelOfTheCampaignHasAGoalOnItsPathAndNoLongGapBetweenEnemies) {
  constexpr float ViewAhead = 9.8F;
  const float speed = train->MovementController().MoveSpeed();
  loader = MakeLoader("chapters/campaign/chapters");
  for (int chapter = 0; chapter < loader->GetChaptersCount(); ++chapter) {
    loader->SetCurrentChapter(chapter);
    for (int index = 0; index < loader->GetChapterData(chapter).TotalLevels(); ++index) {
      SCOPED_TRACE(fmt::format("level {}-{}", chapter + 1, index + 1));
      Object& level = Enter(index);
      const Component* boss = level.GetInChildren<BossEnemy>();
      const Component* flag = level.GetInChildren<VictoryTrigger>();
      // Comparing the two null checks demands exactly one of them: both a boss and a flag fails,
      // and so does neither.
      ASSERT_NE(boss == nullptr, flag == nullptr) << "a level ends with either a boss or a flag";
      EXPECT_TRUE(boss != nullptr || loader->HasNextLevel()) << "a chapter ends with a boss";
      // Both are held as Component pointers so that whichever exists can give the goal's position.
      // Divided by the speed, that position is the driving time, which must be 30 to 70 seconds.
      const float goal = (boss != nullptr ? boss : flag)->Position().x;
      EXPECT_LT(goal, level.GetInChildren<TrainPath>()->Waypoints().back().x);
      EXPECT_THAT(goal / speed, testing::AllOf(testing::Ge(30), testing::Le(70)));

      // The first gap is measured from the edge of the view ahead instead of from the train, and
      // the later ones from the enemy before. This expects the children in order of x, since an
      // enemy listed too late would give a negative gap and pass.
      float previous = ViewAhead;
      for (const Object* enemy : level.Find("Enemies")->Children()) {
        EXPECT_LE((enemy->Position().x - previous) / speed, 5) << "before x = " << enemy->Position().x;
        previous = enemy->Position().x;
      }
    }
  }
}

}  // namespace
}  // namespace cinder
