/*
 * Checks how a Stat combines its modifiers and how they are added, removed and looked up by
 * origin.
 */
#include "game/items/stat.h"

#include <gtest/gtest.h>

namespace cinder {
namespace {

using enum StatModType;

TEST(Stat, PercentsScaleTheBaseAndTheFlatsButNeverBelowAQuarter) {
  struct Case {
    float base;
    std::vector<StatModifier> modifiers;
    float value;
  };
  // Flats join the base before the percents apply: (10 + 5) * 1.5 = 22.5. Percent cuts stop at a
  // quarter, so 10 falls to 2.5 at most, but flats alone may take the value below zero.
  const Case cases[] = {
      {10, {{0.5F, Percent}, {5, Flat}}, 22.5F},
      {10, {{-0.6F, Percent}, {-0.6F, Percent}}, 2.5F},
      {0, {{3, Percent}}, 0},
      {10, {{-14, Flat}}, -4},
  };
  for (const Case& each : cases) {
    Stat stat(each.base);
    for (const StatModifier& modifier : each.modifiers) stat.AddModifier(modifier);
    EXPECT_FLOAT_EQ(stat.Value(), each.value);
  }
}

TEST(Stat, AModifierIsKnownByItsIdentityAndRemovedOnceEachTime) {
  Stat stat(10);
  const StatModifier bonus(5, Flat, CardEffectType::FuelJug_Adjacent20);
  stat.AddModifier(bonus);
  stat.AddModifier(bonus);
  // An equal but separate modifier removes nothing, so both bonuses still count: 10 + 5 + 5.
  stat.RemoveModifier(StatModifier(5, Flat, CardEffectType::FuelJug_Adjacent20));
  EXPECT_EQ(stat.Value(), 20);

  stat.RemoveModifier(bonus);
  EXPECT_EQ(stat.Value(), 15);
  EXPECT_TRUE(stat.HasModifierWithOrigin(CardEffectType::FuelJug_Adjacent20));
  EXPECT_FALSE(stat.HasModifierWithOrigin(CardEffectType::None));
}

}  // namespace
}  // namespace cinder
