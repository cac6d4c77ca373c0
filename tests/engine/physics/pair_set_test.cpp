#include "engine/physics/pair_set.h"

#include <gtest/gtest.h>

namespace cinder {
namespace {

TEST(PairSet, APairTouchedBeforeOnlyIfItWasMarkedInTheFrameJustGone) {
  PairSet pairs;
  pairs.NextFrame(3);
  EXPECT_FALSE(pairs.TouchedBefore(7));
  pairs.Mark(7);
  pairs.Mark(uint64_t{1} << 32U | 7);
  pairs.Mark(9);
  pairs.NextFrame(1);
  EXPECT_TRUE(pairs.TouchedBefore(7));
  EXPECT_TRUE(pairs.TouchedBefore(uint64_t{1} << 32U | 7));
  EXPECT_FALSE(pairs.TouchedBefore(8));
  pairs.Mark(9);
  pairs.NextFrame(0);
  EXPECT_TRUE(pairs.TouchedBefore(9));
  EXPECT_FALSE(pairs.TouchedBefore(7));
  pairs.NextFrame(0);  // a frame in which it parted
  EXPECT_FALSE(pairs.TouchedBefore(9));
}

TEST(PairSet, ACrowdThatGrowsAndShrinksKeepsEveryPairAndNoOther) {
  // Pairs that share a serial, as a crowd's do, in frames with many times more or fewer than the one before.
  PairSet pairs;
  const auto pairOf = [](uint64_t i) { return (i % 40 + 1) << 32U | (i * 2); };
  uint64_t before = 0;
  for (const uint64_t crowd : {10, 5000, 300, 20000, 3, 0}) {
    pairs.NextFrame(crowd);
    size_t found = 0;
    size_t strays = 0;
    for (uint64_t i = 1; i <= std::max(before, crowd); ++i) {
      found += pairs.TouchedBefore(pairOf(i)) ? 1 : 0;
      strays += pairs.TouchedBefore(pairOf(i) + 1) ? 1 : 0;
    }
    EXPECT_EQ(found, before);
    EXPECT_EQ(strays, 0);
    for (uint64_t i = 1; i <= crowd; ++i) pairs.Mark(pairOf(i));
    before = crowd;
  }
}

}  // namespace
}  // namespace cinder
