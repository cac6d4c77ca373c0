/*
 * Checks the registry that maps an item kind and level to a prefab, its weighted random draws, and
 * how an item's values grow.
 */
#include "game/items/item.h"
#include "game/items/item_config_group.h"
#include "support/driven_test.h"

namespace cinder {
namespace {

using enum ItemType;

class ItemRegistry : public EngineTest {
 protected:
  // The group is loaded by its member initializer, which runs before this body.
  ItemRegistry() { group.Initialize(); }
  static int LevelOf(const Template* prefab) { return prefab->Peek<Item>()->MergeLevel(); }

  ItemConfigGroup& group = Content::Load<ItemConfigGroup>("items/registry/configs");
};

TEST_F(ItemRegistry, HasEveryKindAndGivesTheNearestLevel) {
  for (const ItemType type : MembersOf<ItemType>()) {
    if (type == None) continue;
    EXPECT_EQ(LevelOf(group.GetPrefab(type, -1)), 1) << NameOf(type);
    // Levels outside the range are pulled to the nearest one: -1 gives 1, and 99 gives 5, or 1 for
    // the expanders.
    EXPECT_EQ(LevelOf(group.GetPrefab(type, 99)), type < UnlockSlotOne ? 5 : 1) << NameOf(type);
  }
  EXPECT_EQ(group.GetPrefab(None, 1), nullptr);
}

TEST_F(ItemRegistry, DrawsLevelsByTheirWeights) {
  group.SetCustomItemTypes({group.GetTypeData(Oil), group.GetTypeData(Laser)});
  std::array<int, 6> drawn{};
  for (int i = 0; i < 10000; ++i) {
    // Oil is in the pool as well, yet only Laser may come out of the weapon draw.
    const Template* prefab = group.GetRandomWeaponCustom();
    ASSERT_EQ(prefab->Peek<Item>()->Type(), Laser);
    ++drawn.at(LevelOf(prefab));
  }
  EXPECT_NEAR(drawn[2], 1282, 120);
  EXPECT_NEAR(drawn[3], 171, 50);
  EXPECT_EQ(drawn[4] + drawn[5], 0);
}

TEST_F(ItemRegistry, ValuesGrowWithUpgradesAndByHalfWithEachMerge) {
  Define(R"({"data": {"type": "ItemData", "_mergeLevel": 2}})");
  // Two upgrades above level 1 raise 20 by 2 each to 24, and merge level 2 adds half, giving 36.
  EXPECT_FLOAT_EQ(Content::Load<ItemData>("test/data").GetEffectiveValue(3), 36);
  EXPECT_FLOAT_EQ(Content::Load<ItemData>("test/data").GetEffectiveRegen(3), 9);
}

}  // namespace
}  // namespace cinder
