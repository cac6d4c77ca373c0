#include "engine/render/backend/pixels.h"

#include <gmock/gmock.h>

#include <array>
#include <utility>

namespace cinder {
namespace {

using platform::Bitmap;
using platform::Pixel;
using testing::ElementsAre;

TEST(Pixels, AHalvedPictureIsTheMeanOfEachFourAndAnOddEdgeStandsForItself) {
  // Three by three: the last column and row have no partners, and are taken twice.
  Bitmap picture({3, 3});
  const std::array<uint8_t, 9> values{0, 4, 8, 12, 16, 20, 24, 28, 32};
  for (size_t i = 0; i < values.size(); ++i) {
    picture.pixels[i] = {values[i], static_cast<uint8_t>(255 - values[i]), 1, 255};
  }
  Halve(picture);
  EXPECT_EQ(picture.size, Vec2i(2, 2));
  EXPECT_THAT(picture.pixels, ElementsAre(Pixel{8, 247, 1, 255}, Pixel{14, 241, 1, 255}, Pixel{26, 229, 1, 255},
                                          Pixel{32, 223, 1, 255}));
}

TEST(Pixels, AShrunkenTexelIsTheMeanOfWhatItCoversAndAClearNeighbourOnlyThinsItsEdge) {
  // Three texels to two: each takes one whole and half of the middle one.
  Bitmap row({3, 1});
  row.pixels = {Pixel{}, Pixel{30, 0, 0, 30}, Pixel{90, 0, 0, 90}};
  Shrink(row, {2, 1});
  EXPECT_EQ(row.size, Vec2i(2, 1));
  EXPECT_THAT(row.pixels, ElementsAre(Pixel{10, 0, 0, 10}, Pixel{70, 0, 0, 70}));

  // Premultiplied red next to clear stays red as it fades, with no dark rim.
  Bitmap edge({3, 1});
  edge.pixels = {Pixel{}, Pixel{255, 0, 0, 255}, Pixel{255, 0, 0, 255}};
  Shrink(edge, {2, 1});
  EXPECT_THAT(edge.pixels, ElementsAre(Pixel{85, 0, 0, 85}, Pixel{255, 0, 0, 255}));
}

TEST(Pixels, AShrunkenPictureIsMadeInTheMemoryOfTheWholeOneWithNoRowReadAfterItIsWrittenOver) {
  // Nine by seven to five by four, each texel ten times its row plus its column: the mean of a part is the mean of
  // its rows plus that of its columns, worked out by hand.
  Bitmap picture({9, 7});
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 9; ++x) picture.At(x, y) = {static_cast<uint8_t>((10 * y) + x), 0, 0, 255};
  }
  Shrink(picture, {5, 4});
  ASSERT_EQ(picture.size, Vec2i(5, 4));
  const std::array rows{4.286, 21.429, 38.571, 55.714};
  const std::array columns{0.444, 2.222, 4.0, 5.778, 7.556};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_NEAR(picture.At(x, y).r, rows[y] + columns[x], 0.5 + 1e-3) << x << ", " << y;
      EXPECT_EQ(picture.At(x, y).a, 255);
    }
  }
}

TEST(Pixels, AnOpaquePictureShrunkByAnyShareStaysOpaque) {
  // Each shrunken texel's weights are rounded to whole units; what they lose to rounding must not thin a solid
  // picture, or it would no longer hide what lies beneath it.
  for (const auto& [whole, shrunk] : std::array<std::pair<Vec2i, Vec2i>, 4>{
           {{{34, 1}, {1, 1}}, {{61, 5}, {3, 5}}, {{113, 2}, {6, 1}}, {{9, 200}, {4, 7}}}}) {
    Bitmap picture(whole, Pixel{255, 255, 255, 255});
    Shrink(picture, shrunk);
    EXPECT_THAT(picture.pixels, testing::Each(Pixel{255, 255, 255, 255})) << whole.x << " x " << whole.y;
  }
}

}  // namespace
}  // namespace cinder
