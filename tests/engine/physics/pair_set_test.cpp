#include "engine/physics/pair_set.h"

#include <gtest/gtest.h>

namespace cinder {
namespace {

TEST(PairSet, HoldsJustThePairsLastKept) {
  PairSet pairs;
  EXPECT_FALSE(pairs.Contains(7));
  const std::vector<uint64_t> first{7, uint64_t{1} << 32U | 7, 9};
  pairs.Keep(first);
  for (const uint64_t pair : first) EXPECT_TRUE(pairs.Contains(pair)) << pair;
  EXPECT_FALSE(pairs.Contains(8));
  const std::vector<uint64_t> second{9};
  pairs.Keep(second);
  EXPECT_TRUE(pairs.Contains(9));
  EXPECT_FALSE(pairs.Contains(7));
  pairs.Keep({});
  EXPECT_FALSE(pairs.Contains(9));
}

TEST(PairSet, ACrowdThatGrowsAndShrinksKeepsEveryPairAndNoOther) {
  // Pairs that share a serial, as a crowd's do, in sets many times larger and smaller than the one before.
  PairSet pairs;
  for (const uint64_t crowd : {10, 5000, 300, 20000, 3}) {
    std::vector<uint64_t> kept;
    for (uint64_t i = 1; i <= crowd; ++i) kept.push_back((i % 40 + 1) << 32U | (i * 2));
    pairs.Keep(kept);
    size_t found = 0;
    size_t strays = 0;
    for (uint64_t i = 1; i <= crowd; ++i) {
      found += pairs.Contains(kept[i - 1]) ? 1 : 0;
      strays += pairs.Contains((i % 40 + 1) << 32U | (i * 2 + 1)) ? 1 : 0;
    }
    EXPECT_EQ(found, crowd);
    EXPECT_EQ(strays, 0);
  }
}

}  // namespace
}  // namespace cinder
