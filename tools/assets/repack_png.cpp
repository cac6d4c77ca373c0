// Writes a PNG again, in place, with its rows unfiltered and squeezed as hard as deflate goes.
//
// The art is flat colour with hard edges. For such pictures the predictions that a PNG writer picks row by row by
// default make the file larger, not smaller, and each one costs the game time to undo when it reads the picture: a
// picture with plain rows reads about twice as fast, and is a little smaller too.

#include <stb_image.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

void Append32(std::string& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFFU));
}

void AppendChunk(std::string& file, const char (&type)[5], const std::string& data) {
  Append32(file, static_cast<uint32_t>(data.size()));
  const std::string typed = std::string(type, 4) + data;
  file += typed;
  Append32(file, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

/// PNG's colour types for stb's channel counts: grey, grey and alpha, RGB, RGBA.
constexpr std::array<uint8_t, 5> ColourType{0, 0, 4, 2, 6};

int Fail(const std::string& path, const std::string& reason) {
  std::cerr << path << ": " << reason << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: repack_png PICTURE.png\n";
    return 2;
  }
  const std::string path = argv[1];
  int width = 0;
  int height = 0;
  int channels = 0;
  const std::unique_ptr<uint8_t, void (*)(void*)> pixels(stbi_load(path.c_str(), &width, &height, &channels, 0),
                                                         stbi_image_free);
  if (!pixels) return Fail(path, "cannot be read as a picture");

  const size_t rowBytes = static_cast<size_t>(width) * channels;
  std::vector<uint8_t> rows;
  rows.reserve((rowBytes + 1) * height);
  for (int y = 0; y < height; ++y) {
    rows.push_back(0);  // no prediction
    const uint8_t* row = pixels.get() + (rowBytes * y);
    rows.insert(rows.end(), row, row + rowBytes);
  }
  uLongf squeezedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string squeezed(squeezedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(squeezed.data()), &squeezedSize, rows.data(), static_cast<uLong>(rows.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    return Fail(path, "cannot be compressed");
  }
  squeezed.resize(squeezedSize);

  std::string header;
  Append32(header, static_cast<uint32_t>(width));
  Append32(header, static_cast<uint32_t>(height));
  header += {8, static_cast<char>(ColourType.at(channels)), 0, 0, 0};  // depth, colour, deflate, rows, not interlaced
  std::string file = "\x89PNG\r\n\x1a\n";
  AppendChunk(file, "IHDR", header);
  AppendChunk(file, "IDAT", squeezed);
  AppendChunk(file, "IEND", "");

  // Beside it first, so that a build cut short never leaves half a picture.
  const std::string written = path + ".repacked";
  {
    std::ofstream out(written, std::ios::binary);
    out << file;
    if (!out.flush()) return Fail(written, "cannot be written");
  }
  if (std::rename(written.c_str(), path.c_str()) != 0) return Fail(path, "cannot be replaced");
  return 0;
}
