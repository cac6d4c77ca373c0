#include "bot/bot.h"

#include "support/play_test.h"

namespace cinder {
namespace {

class NewPlayer : public PlayTest, public testing::WithParamInterface<PlayStyle> {};
INSTANTIATE_TEST_SUITE_P(, NewPlayer, testing::Values(PlayStyle::Careless, PlayStyle::Careful),
                         [](const auto& style) { return NameOf(style.param); });

TEST_P(NewPlayer, GetsThroughTheLessonsAndWinsTheFirstChapterWithoutAnAdvert) {
  Start();
  const RaidReport raid = Bot(*player, GetParam()).PlayRaid();
  EXPECT_EQ(NameOf(raid.end), "Won");
  EXPECT_EQ(raid.LevelsWon(), 5);
  for (const Value& event : AnalyticsEvents())
    EXPECT_NE(event["params"]["ad_type"].IsString() ? event["params"]["ad_type"].AsString() : "", "rewarded");
}

TEST(Packing, MovesWhatIsInTheWayAndOnlyThat) {
  const CellSet room = CellAt(0, 0) | CellAt(0, 1) | CellAt(0, 2) | CellAt(1, 2);
  const Look::Item inTheWay{.shape = {{0, 0}}, .cells = {{0, 1}}};
  const Look::Item onTop{.shape = {{0, 0}}, .cells = {{1, 2}}};
  const Look::Item across{.shape = {{0, 0}, {1, 0}}};
  const Look::Item tall{.shape = {{0, 0}, {0, 1}}};

  const auto spots = Pack(std::array{onTop, inTheWay, across}, room);
  ASSERT_TRUE(spots);
  EXPECT_EQ(spots->at(0).cells, CellAt(1, 2));
  EXPECT_EQ(spots->at(0).cells | spots->at(1).cells | spots->at(2).cells, room);
  EXPECT_FALSE(Pack(std::array{tall, tall}, room));
}

}  // namespace
}  // namespace cinder
