/*
 * Lets a bot play the game from a fresh start, through the lessons and the first chapter, and then
 * look after its upgrades between raids. Bot plays the raid and Steward uses the same player and
 * bot for the menus. The results are read from the screen, the progression, the saved file and the
 * analytics events. The last test checks the packing of items alone, without a game.
 */
#include "bot/bot.h"

#include "bot/appraisal.h"
#include "bot/steward.h"
#include "engine/content/json.h"
#include "game/items/progression/equipment_progression_system.h"
#include "support/play_test.h"

namespace cinder {
namespace {

class NewPlayer : public PlayTest, public testing::WithParamInterface<PlayStyle> {};
// Runs the test once for each style and puts the style's name in the test's name.
INSTANTIATE_TEST_SUITE_P(, NewPlayer, testing::Values(PlayStyle::Careless, PlayStyle::Careful),
                         [](const auto& style) { return NameOf(style.param); });

TEST_P(NewPlayer, GetsThroughTheLessonsAndWinsTheFirstChapter) {
  Start();
  const RaidReport raid = Bot(*player, GetParam()).PlayRaid();
  // Names are compared so that a failure prints a word and not a bare enum value.
  EXPECT_EQ(NameOf(raid.end), "Won");
  EXPECT_EQ(raid.LevelsWon(), 5);
}

using BetweenRaids = PlayTest;

TEST_F(BetweenRaids, ACarefulPlayerCollectsUpgradesAndEquipsWithoutAnAdvert) {
  Start();
  Bot bot(*player, PlayStyle::Careful);
  Steward steward(*player, bot);
  ASSERT_EQ(bot.PlayRaid().end, RaidEnd::Won);
  const int diamonds = See().wallet->at("Premium");
  ASSERT_TRUE(steward.Visit());

  EXPECT_GT(See().wallet->at("Premium"), diamonds);
  EXPECT_GT(Progression().GetItemProgress(ItemType::MachineGun)->UpgradeLevel(), 1);
  // A slot of 0 or above means that the item is equipped.
  EXPECT_GE(Progression().FindItemSlot(*Progression().GetItemProgress(ItemType::Pitcher)), 0);
  EXPECT_THAT(ToJson(SavedFile()["TimersData"]), testing::HasSubstr("LargeFree"));
  for (const Value& event : AnalyticsEvents()) EXPECT_NE(event["params"]["ad_type"], Value("rewarded"));

  // The raid is started only if the chapter could be selected.
  ASSERT_TRUE(steward.SelectChapter(2) && steward.StartRaid());
  EXPECT_EQ(See().chapter, 2);
}

TEST(Packing, MovesWhatIsInTheWayAndOnlyThat) {
  // Three cells in a row with a fourth below the last. The pair needs two neighbours in the row,
  // which the single item at (0, 1) prevents, so that item must go to an end of the row. The one
  // at (1, 2) bothers nobody and must stay.
  const CellSet room = CellAt(0, 0) | CellAt(0, 1) | CellAt(0, 2) | CellAt(1, 2);
  const Look::Item inTheWay{.shape = {{0, 0}}, .cells = {{0, 1}}};
  const Look::Item onTop{.shape = {{0, 0}}, .cells = {{1, 2}}};
  const Look::Item across{.shape = {{0, 0}, {1, 0}}};
  const Look::Item tall{.shape = {{0, 0}, {0, 1}}};

  const auto spots = Pack(std::array{onTop, inTheWay, across}, room);
  ASSERT_TRUE(spots);
  EXPECT_EQ(spots->at(0).cells, CellAt(1, 2));
  // The items cover 1 + 1 + 2 = 4 cells and the room has 4, so filling the room also proves that
  // none overlap.
  EXPECT_EQ(spots->at(0).cells | spots->at(1).cells | spots->at(2).cells, room);
  // Two upright pairs would need just 4 cells, but only (0, 2) with (1, 2) offers an upright
  // place.
  EXPECT_FALSE(Pack(std::array{tall, tall}, room));
}

}  // namespace
}  // namespace cinder
