#include "engine/physics/pair_set.h"

#include <gtest/gtest.h>

namespace cinder {
namespace {

/// Marks the pair as touching in this frame, and says whether it touched in the one before.
bool Touch(PairSet& pairs, uint64_t pair) {
  const size_t slot = pairs.Find(pair);
  const bool before = pairs.TouchedBefore(slot);
  pairs.Mark(slot, pair);
  return before;
}

TEST(PairSet, APairTouchedBeforeOnlyIfItWasMarkedInTheFrameJustGone) {
  PairSet pairs;
  EXPECT_FALSE(Touch(pairs, 7));
  pairs.NextFrame();
  EXPECT_TRUE(Touch(pairs, 7));
  pairs.NextFrame();
  pairs.NextFrame();  // a frame in which it parted
  EXPECT_FALSE(Touch(pairs, 7));
  EXPECT_FALSE(pairs.TouchedBefore(pairs.Find(8)));
}

TEST(PairSet, ACrowdThatComesAndGoesKeepsWhatStillTouches) {
  // Each frame a new thousand pairs begin, and those of two frames ago part, so the table is swept out often; the
  // pairs that go on touching must survive every sweep.
  PairSet pairs;
  constexpr uint64_t Crowd = 1000;
  const auto lasting = [](uint64_t i) { return uint64_t{1} << 32U | i; };
  for (uint64_t frame = 0; frame < 40; ++frame) {
    pairs.NextFrame();
    for (uint64_t i = 1; i <= Crowd; ++i) {
      EXPECT_EQ(Touch(pairs, lasting(i)), frame > 0) << "frame " << frame;
      EXPECT_FALSE(Touch(pairs, (frame + 2) << 32U | i));
    }
  }
}

TEST(PairSet, WhatTouchesGoesOnTouchingAsTheFrameCountComesRound) {
  // The count of frames comes round after some two years of them; every frame about then, a burst of pairs that
  // touch only once sweeps the table out, and the pairs that go on touching must come through each sweep.
  PairSet pairs;
  for (uint32_t frame = 0; frame < UINT32_MAX - 4; ++frame) pairs.NextFrame();
  constexpr uint64_t Lasting = 50;
  uint64_t burst = 1000;
  for (uint64_t frame = 0; frame < 8; ++frame, burst *= 2) {
    pairs.NextFrame();
    for (uint64_t i = 1; i <= Lasting; ++i) EXPECT_EQ(Touch(pairs, i), frame > 0) << "frame " << frame;
    uint64_t burstSeenBefore = 0;
    for (uint64_t i = 1; i <= burst; ++i) burstSeenBefore += Touch(pairs, (frame + 1) << 40U | i) ? 1 : 0;
    EXPECT_EQ(burstSeenBefore, 0) << "frame " << frame;
  }
}

}  // namespace
}  // namespace cinder
