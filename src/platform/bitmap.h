#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/status.h"

namespace cinder::platform {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the top.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size, Pixel fill = {})
      : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

  glm::ivec2 size{0};
  std::vector<Pixel> pixels;
};

/// Empty when the file is missing or damaged.
std::optional<Bitmap> ReadPng(const std::string& path);

Status WritePng(const std::string& path, const Bitmap& bitmap);

}  // namespace cinder::platform
