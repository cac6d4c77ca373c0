#include "engine/render/backend/cover.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"

namespace cinder {
namespace {

/// Screens of awkward sizes, with opaque pieces and pieces to draw scattered over them and past their edges, and what
/// the cover says checked pixel by pixel.
class CoverOnScreen : public testing::TestWithParam<Vec2i> {
 protected:
  Rect Scattered() {
    const Vec2 screen(GetParam());
    const Vec2 low{random.Range(-40.F, screen.x + 10), random.Range(-40.F, screen.y + 10)};
    return {low, Vec2{random.Range(0.F, screen.x + 60), random.Range(0.F, screen.y + 60)}};
  }
  bool IsOnScreen(int x, int y) const { return x >= 0 && y >= 0 && x < GetParam().x && y < GetParam().y; }
  /// Whether some opaque piece holds the centre of that pixel: by `margin` within it, or short of it by `-margin`.
  bool IsUnder(int x, int y, float margin) const {
    const Vec2 centre{x + 0.5F, y + 0.5F};
    return std::ranges::any_of(solids, [&](const Rect& solid) {
      return glm::all(glm::greaterThanEqual(centre, solid.min + margin)) &&
             glm::all(glm::lessThanEqual(centre, solid.Max() - margin));
    });
  }

  Random random{7};
  Cover cover;
  std::vector<Rect> solids;
};
INSTANTIATE_TEST_SUITE_P(Sizes, CoverOnScreen,
                         testing::Values(Vec2i{0, 0}, Vec2i{0, 9}, Vec2i{9, 0}, Vec2i{1, 1}, Vec2i{3, 5}, Vec2i{63, 70},
                                         Vec2i{65, 66}, Vec2i{130, 67}, Vec2i{127, 129}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_P(CoverOnScreen, LeavesEveryPixelThatShowsAndHidesOnlyWhatIsUnderSomethingOpaque) {
  for (int round = 0; round < 40; ++round) {
    cover.Clear(GetParam());
    solids.clear();
    for (int i = random.Range(0, 6); i > 0; --i) {
      solids.push_back(Scattered());
      cover.Add(solids.back());
    }
    for (int query = 0; query < 20; ++query) {
      const Rect rect = Scattered();
      const Vec2i low(glm::floor(rect.min));
      const Vec2i high(glm::ceil(rect.Max()));
      if (cover.Hides(rect)) {
        for (int y = low.y; y < high.y; ++y) {
          for (int x = low.x; x < high.x; ++x) ASSERT_TRUE(IsUnder(x, y, -0.01F)) << x << ", " << y;
        }
      }
      const std::vector<Rect> pieces = cover.Uncovered(rect);
      for (size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_TRUE(glm::all(glm::greaterThanEqual(pieces[i].min, Vec2(low))) &&
                    glm::all(glm::lessThanEqual(pieces[i].Max(), Vec2(high))))
            << "piece " << i << " leaves the rectangle";
        for (size_t j = 0; j < i; ++j) ASSERT_FALSE(pieces[i].Overlaps(pieces[j])) << i << " and " << j;
      }
      for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
          if (!IsOnScreen(x, y) || IsUnder(x, y, -0.01F)) continue;
          const Vec2 centre{x + 0.5F, y + 0.5F};
          ASSERT_TRUE(std::ranges::any_of(pieces, [&](const Rect& piece) { return piece.Contains(centre); }))
              << "pixel " << x << ", " << y << " of a screen " << GetParam().x << " x " << GetParam().y;
        }
      }
    }
  }
}

TEST_P(CoverOnScreen, HidesWhatLiesWhollyUnderOpaquePiecesThatMeet) {
  // Strips one above another, each a row of the whole screen and none alone enough.
  const Vec2 screen(GetParam());
  cover.Clear(GetParam());
  for (float y = 0; y < screen.y; y += 3) cover.Add({{0, y}, {screen.x, 3}});
  const Rect inside{Vec2{0}, screen};
  EXPECT_EQ(cover.Hides(inside), GetParam().x > 0 && GetParam().y > 0);
  // A rectangle too small to be worth cutting is drawn whole unless it is hidden.
  if (GetParam().x < 48 || GetParam().y < 48) return;
  for (const Rect& piece : cover.Uncovered(inside)) {
    EXPECT_TRUE(piece.Intersection(inside).IsEmpty()) << piece.min.x << ", " << piece.min.y;
  }
}

}  // namespace
}  // namespace cinder
