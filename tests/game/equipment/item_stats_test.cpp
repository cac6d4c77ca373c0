/*
 * Checks the text that the stat lines build for an item. Each case splices a few JSON fields into
 * a new item definition, loads it, and compares the joined label, value and gain with one expected
 * string.
 */
#include "game/equipment/popups/item_stats_display.h"
#include "game/items/item_data.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

using ItemStats = EngineTest;

TEST_F(ItemStats, AreToldInThePlayersWords) {
  struct Case {
    std::string_view fields;
    std::string_view told;
    ItemType type = ItemType::Toolbox;
  };
  // The numbers sit on the edges of the bands: 0.49 is Fast but 0.5 Medium, and range 7 is Close
  // but 7.1 Medium. A gain is the difference of two values cut to whole numbers: regen 4.8 growing
  // by 0.4 reaches 5.2, which shows as 4+1, while 4 growing to 4.4 shows no gain.
  const std::vector<Case> cases = {
      {R"("_baseCooldown": 0.49, "_baseRange": 7, "_attackMechanic": "Chain")",
       "Type Chain, Speed Fast, ATK 20+2, Range Close"},
      {R"("_baseCooldown": 0.5, "_baseRange": 7.1, "_baseValue": 8.75)",
       "Type Self, Speed Medium, ATK 8+2, Range Medium"},
      {R"("_baseCooldown": 1.51, "_baseRange": 9.5)", "Type Self, Speed Slow, ATK 20+2, Range Long"},
      {R"("_category": "Defensive")", "Type Self, Money 20", ItemType::MoneyBag},
      {R"("_category": "Defensive", "_regenGrowthPerLevel": 1.9)", "Type Self, HP 20+2, Regen 4+1"},
      {R"("_category": "Defensive", "_regenGrowthPerLevel": 0.4)", "Type Self, HP 20+2, Regen 4"},
      {R"("_category": "Defensive", "_baseRegen": 4.8, "_regenGrowthPerLevel": 0.4)", "Type Self, HP 20+2, Regen 4+1"},
      {R"("_category": "Defensive", "_regenType": "HPPercent", "_baseRegen": 2.5, "_regenGrowthPerLevel": 0.5)",
       "Type Self, HP 20+2, Regen 2.5%+0.5%"},
  };
  int serial = 0;
  for (const Case& c : cases) {
    Define(
        fmt::format(R"({{"item_{}": {{"type": "ItemData", "_mergeLevel": 1, "_itemShape": "items/shapes/one", {}}}}})",
                    ++serial, c.fields));
    std::string told;
    for (const StatLine& line : StatLinesOf(c.type, Content::Load<ItemData>(fmt::format("test/item_{}", serial)), 1)) {
      told += fmt::format("{}{} {}{}", told.empty() ? "" : ", ", line.label, line.value, line.gain);
    }
    EXPECT_EQ(told, c.told);
  }
}

}  // namespace
}  // namespace cinder
