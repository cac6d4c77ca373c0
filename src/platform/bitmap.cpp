#include "platform/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

#include "platform/files.h"

namespace cinder::platform {
namespace {

constexpr int Channels = sizeof(Pixel);

uint32_t BigEndian(std::string_view bytes, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
  return byte(0) << 24U | byte(1) << 16U | byte(2) << 8U | byte(3);
}

/// What a plain PNG of 8-bit RGB or RGBA holds, as the game's art is saved. Empty for any other kind.
struct PlainPng {
  glm::ivec2 size{0};
  int channels = 0;
  std::string compressed;  // the IDAT chunks, joined
};

std::optional<PlainPng> ReadPlainPng(std::string_view file) {
  constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
  if (!file.starts_with(Signature)) return std::nullopt;
  PlainPng png;
  for (size_t at = Signature.size(); at + 12 <= file.size();) {
    const uint32_t length = BigEndian(file, at);
    const std::string_view kind = file.substr(at + 4, 4);
    if (length > file.size() - at - 12) return std::nullopt;
    const std::string_view data = file.substr(at + 8, length);
    at += 12 + length;
    if (kind == "IHDR") {
      if (length != 13) return std::nullopt;
      constexpr uint32_t Largest = 1U << 14U;  // texels a side; no texture is larger
      const uint32_t width = BigEndian(data, 0);
      const uint32_t height = BigEndian(data, 4);
      const auto depth = static_cast<unsigned char>(data[8]);
      const auto colour = static_cast<unsigned char>(data[9]);
      const bool interlaced = data[12] != 0;
      if (width == 0 || height == 0 || width > Largest || height > Largest || depth != 8 || interlaced) {
        return std::nullopt;
      }
      if (colour != 2 && colour != 6) return std::nullopt;
      png.size = {static_cast<int>(width), static_cast<int>(height)};
      png.channels = colour == 6 ? 4 : 3;
    } else if (kind == "tRNS" || kind == "PLTE") {
      return std::nullopt;  // a colour made clear, or a palette
    } else if (kind == "IDAT") {
      png.compressed.append(data);
    } else if (kind == "IEND") {
      if (png.channels == 0) return std::nullopt;
      return png;
    }
  }
  return std::nullopt;
}

/// Of the texel to the left, the one above and the one above that, whichever is nearest to the gradient's guess.
int Paeth(int left, int up, int upLeft) {
  const int toLeft = std::abs(up - upLeft);
  const int toUp = std::abs(left - upLeft);
  const int toUpLeft = std::abs(left + up - (2 * upLeft));
  const int nearer = toUp <= toUpLeft ? up : upLeft;
  return toLeft <= toUp && toLeft <= toUpLeft ? left : nearer;
}

/// Undoes a row's filter, from `in` to `row`, which may be the same place or lie before it, beneath the row `above`.
/// `guess` takes a byte's neighbours to the left, above, and above to the left, each `step` bytes away.
template <size_t step, class Guess>
void UnfilterRow(const uint8_t* in, uint8_t* row, const uint8_t* above, size_t bytes, Guess guess) {
  for (size_t i = 0; i < step; ++i) row[i] = static_cast<uint8_t>(in[i] + guess(0, above[i], 0));
  for (size_t i = step; i < bytes; ++i) {
    row[i] = static_cast<uint8_t>(in[i] + guess(row[i - step], above[i], above[i - step]));
  }
}

template <size_t step>
void Unfilter(uint8_t filter, const uint8_t* in, uint8_t* row, const uint8_t* above, size_t bytes) {
  switch (filter) {
    case 1: return UnfilterRow<step>(in, row, above, bytes, [](int left, int, int) { return left; });
    case 2: return UnfilterRow<step>(in, row, above, bytes, [](int, int up, int) { return up; });
    case 3: return UnfilterRow<step>(in, row, above, bytes, [](int left, int up, int) { return (left + up) / 2; });
    case 4: return UnfilterRow<step>(in, row, above, bytes, Paeth);
    default: return UnfilterRow<step>(in, row, above, bytes, [](int, int, int) { return 0; });
  }
}

/// Spreads a row of RGB to RGBA, from the front, which is safe where the RGB lies no earlier than the RGBA.
void Spread(const uint8_t* rgb, uint8_t* rgba, size_t width) {
  for (size_t x = 0; x < width; ++x) {
    const std::array<uint8_t, Channels> texel{rgb[3 * x], rgb[(3 * x) + 1], rgb[(3 * x) + 2], 255};
    std::memcpy(rgba + (x * Channels), texel.data(), Channels);
  }
}

/// Inflates the rows straight into the bitmap's own pixels and undoes their filters there, so that a picture takes
/// no more memory than itself while it is read. The inflated rows lie at the end of the pixels, and each row is
/// written to its place no later than its own inflated bytes lie: RGBA at once, and RGB a row behind, once the next
/// row no longer needs it.
std::optional<Bitmap> DecodePlainPng(const PlainPng& png) {
  const auto width = static_cast<size_t>(png.size.x);
  const auto height = static_cast<size_t>(png.size.y);
  const size_t channels = png.channels;
  const size_t rowBytes = (width * channels) + 1;  // a filter's byte, then the row
  const size_t inflatedBytes = rowBytes * height;
  const size_t pixelBytes = width * height * Channels;
  const size_t bytes = std::max(inflatedBytes, pixelBytes);
  if (bytes > std::numeric_limits<int>::max()) return std::nullopt;

  Bitmap bitmap;
  bitmap.size = png.size;
  bitmap.pixels.resize((bytes + Channels - 1) / Channels);
  auto* const out = reinterpret_cast<uint8_t*>(bitmap.pixels.data());
  uint8_t* const inflatedRows = out + (bitmap.pixels.size() * Channels) - inflatedBytes;
  const int inflated = stbi_zlib_decode_buffer(reinterpret_cast<char*>(inflatedRows), static_cast<int>(inflatedBytes),
                                               png.compressed.data(), static_cast<int>(png.compressed.size()));
  if (inflated != static_cast<int>(inflatedBytes)) return std::nullopt;

  const size_t outRow = width * Channels;
  const std::vector<uint8_t> nothingAbove(outRow);
  for (size_t y = 0; y < height; ++y) {
    uint8_t* const in = inflatedRows + (y * rowBytes);
    const uint8_t filter = in[0];
    if (filter > 4) return std::nullopt;
    if (channels == Channels) {
      uint8_t* const row = out + (y * outRow);
      Unfilter<Channels>(filter, in + 1, row, y > 0 ? row - outRow : nothingAbove.data(), outRow);
    } else {
      Unfilter<3>(filter, in + 1, in + 1, y > 0 ? in + 1 - rowBytes : nothingAbove.data(), rowBytes - 1);
      if (y > 0) Spread(in + 1 - rowBytes, out + ((y - 1) * outRow), width);
    }
  }
  if (channels != Channels) Spread(inflatedRows + ((height - 1) * rowBytes) + 1, out + ((height - 1) * outRow), width);
  bitmap.pixels.resize(width * height);
  return bitmap;
}

std::optional<Bitmap> DecodeAnyPng(std::string_view file) {
  Bitmap bitmap;
  const std::unique_ptr<void, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                            &bitmap.size.x, &bitmap.size.y, nullptr, Channels),
      stbi_image_free);
  if (!decoded) return std::nullopt;
  const auto* first = static_cast<const Pixel*>(decoded.get());
  bitmap.pixels.assign(first, first + static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);
  return bitmap;
}

}  // namespace

std::optional<Bitmap> ReadPng(const std::string& path) {
  std::optional<std::string> file = ReadFile(path);
  if (!file || file->size() > std::numeric_limits<int>::max()) return std::nullopt;
  if (const std::optional<PlainPng> plain = ReadPlainPng(*file)) {
    file.reset();
    return DecodePlainPng(*plain);
  }
  return DecodeAnyPng(*file);
}

Status WritePng(const std::string& path, const Bitmap& bitmap) {
  // Encoded in memory, since stb does not notice a write that fails.
  std::string png;
  const auto collect = [](void* target, void* bytes, int count) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
  };
  if (stbi_write_png_to_func(collect, &png, bitmap.size.x, bitmap.size.y, Channels, bitmap.pixels.data(), 0) == 0) {
    return {"cannot encode " + path};
  }
  return ReplaceFile(path, png);
}

}  // namespace cinder::platform
