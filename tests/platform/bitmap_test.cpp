/*
 * Checks that ReadPng gives back the exact texels of pictures encoded by stb_image_write and turns
 * down damaged ones. Pattern makes a repeatable picture, Encoded turns it into PNG bytes in
 * memory, and the tests put those bytes in a temporary file for ReadPng.
 */
#include "platform/bitmap.h"

#include <gmock/gmock.h>
#include <stb_image_write.h>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace cinder::platform {
namespace {

/// Gradients and noise, coarse in one channel so that a guess from the neighbours is often a tie.
Bitmap Pattern(glm::ivec2 size) {
  Bitmap bitmap(size);
  // A fixed seed gives the same picture in every run, so a failure can be repeated.
  uint32_t dice = 12345;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // The unsigned product wraps at 32 bits, as such a generator needs. The top byte is used
      // because the low bits of its numbers repeat after short cycles.
      dice = dice * 1103515245 + 12345;
      const auto noise = static_cast<uint8_t>(dice >> 24U);
      // The casts keep the low byte: at x = 37 the red value 259 is stored as 3. Blue is 0, 1 or
      // 2, and each third row is fully opaque.
      bitmap.At(x, y) = {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5 + x), static_cast<uint8_t>(noise % 3),
                         static_cast<uint8_t>(y % 3 == 0 ? 255 : noise)};
    }
  }
  return bitmap;
}

/// Written with `channels` channels of each texel of `bitmap`, each row filtered in the same way, or in the best way.
std::string Encoded(const Bitmap& bitmap, int channels, int filter = -1) {
  std::vector<uint8_t> bytes;
  for (const Pixel& pixel : bitmap.pixels) {
    const std::array<uint8_t, 4> all{pixel.r, pixel.g, pixel.b, pixel.a};
    bytes.insert(bytes.end(), all.begin(), all.begin() + channels);
  }
  std::string png;
  const auto collect = [](void* target, void* data, int count) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), count);
  };
  // The setting is global to the library, so it is put back to -1, the writer's own choice for
  // each row, before returning. The final 0 of the write call means rows without padding.
  stbi_write_force_png_filter = filter;
  stbi_write_png_to_func(collect, &png, bitmap.size.x, bitmap.size.y, channels, bytes.data(), 0);
  stbi_write_force_png_filter = -1;
  return png;
}

TEST(Png, EveryKindOfPictureIsReadBackTexelForTexel) {
  const TempFolder folder;
  // A single texel has no neighbour to the left or above, which the row filters must cope with.
  for (const glm::ivec2 size : {glm::ivec2{1, 1}, glm::ivec2{3, 2}, glm::ivec2{37, 19}, glm::ivec2{300, 40}}) {
    const Bitmap pattern = Pattern(size);
    for (const int channels : {4, 3, 1}) {
      Bitmap expected = pattern;
      // What the file does not hold has to be filled in: alpha becomes 255, and a single channel
      // is repeated as grey in red, green and blue.
      for (Pixel& pixel : expected.pixels) {
        if (channels < 4) pixel.a = 255;
        if (channels == 1) pixel.g = pixel.b = pixel.r;
      }
      // PNG has five row filters, 0 to 4. Forcing each in turn makes sure that all are decoded,
      // whichever the writer would pick.
      for (const int filter : {-1, 0, 1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y << ", " << channels << " channels, filter "
                                        << filter);
        ASSERT_TRUE(WriteFileDurably(folder / "picture.png", Encoded(pattern, channels, filter)));
        const std::optional<Bitmap> read = ReadPng(folder / "picture.png");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->size, size);
        EXPECT_TRUE(read->pixels == expected.pixels);
      }
    }
  }
}

TEST(Png, APictureThatIsCutShortOrSaysItIsLargerIsNotRead) {
  const TempFolder folder;
  const std::string png = Encoded(Pattern({40, 30}), 4);
  std::string taller = png;
  // The height follows 8 bytes of signature, 4 of length, 4 of type and 4 of width, so it fills
  // bytes 20 to 23, highest first. The header now claims 31 rows while the data holds 30.
  taller[23] = static_cast<char>(31);  // the low byte of the height
  // The last 12 bytes are the closing IEND chunk, so the second picture has all its texels and
  // lacks just its end mark.
  for (const std::string& damaged : {png.substr(0, png.size() / 2), png.substr(0, png.size() - 12), taller}) {
    ASSERT_TRUE(WriteFileDurably(folder / "picture.png", damaged));
    EXPECT_FALSE(ReadPng(folder / "picture.png"));
  }
}

}  // namespace
}  // namespace cinder::platform
