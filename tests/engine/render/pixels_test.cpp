#include "engine/render/backend/pixels.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace cinder
