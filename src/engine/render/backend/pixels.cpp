#include "engine/render/backend/pixels.h"

namespace cinder {

using platform::Bitmap;
using platform::Pixel;

namespace {

constexpr int BlockSide = 4;  // texels; looking for opaque parts any finer would only be slower

bool IsOpaque(const Bitmap& bitmap, Vec2i block) {
  const Vec2i end = glm::min((block + 1) * BlockSide, bitmap.size);
  for (int y = block.y * BlockSide; y < end.y; ++y) {
    for (int x = block.x * BlockSide; x < end.x; ++x) {
      if (bitmap.At(x, y).a != 255) return false;
    }
  }
  return true;
}

}  // namespace

void Premultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a == 255) continue;
    const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
}

void Desaturate(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    pixel.r = pixel.g = pixel.b = static_cast<uint8_t>(Luminance(pixel.r, pixel.g, pixel.b));
  }
}

void Halve(Bitmap& bitmap) {
  // Each texel of the half lies no later than the first of the four it is made of, so it is written over texels that
  // have been read already.
  const Vec2i size = bitmap.size;
  const Vec2i half = (size + 1) / 2;
  Pixel* const texels = bitmap.pixels.data();
  for (int y = 0; y < half.y; ++y) {
    const Pixel* upper = texels + (static_cast<size_t>(2 * y) * size.x);
    const Pixel* lower = texels + (static_cast<size_t>(std::min(2 * y + 1, size.y - 1)) * size.x);
    Pixel* row = texels + (static_cast<size_t>(y) * half.x);
    for (int x = 0; x < half.x; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, size.x - 1);
      const auto mean = [&](uint8_t Pixel::*channel) {
        const int sum = upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
        return static_cast<uint8_t>((sum + 2) / 4);
      };
      row[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  bitmap.size = half;
  bitmap.pixels.resize(static_cast<size_t>(half.x) * half.y);
}

TexelRect InkedRect(const Bitmap& bitmap) {
  Vec2i low = bitmap.size;
  Vec2i high{-1};
  for (int y = 0; y < bitmap.size.y; ++y) {
    const Pixel* row = &bitmap.At(0, y);
    int first = 0;
    int last = bitmap.size.x - 1;
    while (first <= last && row[first].a == 0) ++first;
    if (first > last) continue;
    while (row[last].a == 0) --last;
    low = glm::min(low, {first, y});
    high = glm::max(high, {last, y});
  }
  if (high.x < 0) return {};
  low = glm::max(low - 1, 0);
  return {low, glm::min(high + 2, bitmap.size) - low};
}

TexelRect SolidRect(const Bitmap& bitmap) {
  const Vec2i blocks = (bitmap.size + BlockSide - 1) / BlockSide;
  std::vector<int> heights(blocks.x);  // of the opaque columns of blocks that stand on the present row
  TexelRect best;
  for (int row = 0; row < blocks.y; ++row) {
    for (int x = 0; x < blocks.x; ++x) heights[x] = IsOpaque(bitmap, {x, row}) ? heights[x] + 1 : 0;
    for (int x = 0; x < blocks.x; ++x) {
      const int height = heights[x];
      if (height == 0 || (x > 0 && heights[x - 1] == height)) continue;
      int left = x;
      int right = x + 1;
      while (left > 0 && heights[left - 1] >= height) --left;
      while (right < blocks.x && heights[right] >= height) ++right;
      if ((right - left) * height > best.size.x * best.size.y)
        best = {{left, row + 1 - height}, {right - left, height}};
    }
  }
  // Sampling takes in a texel's neighbours, except at the picture's edge, which is framed by itself.
  Vec2i low = best.corner * BlockSide;
  Vec2i high = glm::min((best.corner + best.size) * BlockSide, bitmap.size);
  for (const int axis : {0, 1}) {
    if (low[axis] > 0) ++low[axis];
    if (high[axis] < bitmap.size[axis]) --high[axis];
  }
  return {low, glm::max(high - low, 0)};
}

InkMap MapInk(const Bitmap& bitmap) {
  constexpr int FewestCells = 12;
  const Vec2i size = (bitmap.size + InkMap::Side - 1) / InkMap::Side;
  if (size.x < 2 || size.y < 2 || size.x * size.y < FewestCells) return {};
  InkMap map{.size = size, .pictureSize = bitmap.size};
  map.cells.reserve(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
  for (int row = 0; row < size.y; ++row) {
    // Rows of texels count from the top.
    const int top = std::max(bitmap.size.y - ((row + 1) * InkMap::Side) - 1, 0);
    const int bottom = std::min(bitmap.size.y - (row * InkMap::Side) + 1, bitmap.size.y);
    for (int column = 0; column < size.x; ++column) {
      const int left = std::max((column * InkMap::Side) - 1, 0);
      const int right = std::min(((column + 1) * InkMap::Side) + 1, bitmap.size.x);
      bool clear = true;
      bool solid = true;
      for (int y = top; y < bottom && (clear || solid); ++y) {
        const Pixel* texels = &bitmap.At(0, y);
        for (int x = left; x < right; ++x) {
          clear = clear && texels[x].a == 0;
          solid = solid && texels[x].a == 255;
        }
      }
      map.cells.push_back(clear ? InkMap::Cell::Clear : solid ? InkMap::Cell::Solid : InkMap::Cell::Mixed);
    }
  }
  // The largest rectangle of solid cells, by the height of the solid columns that stand on each row.
  std::vector<int> heights(static_cast<size_t>(size.x));
  for (int row = size.y - 1; row >= 0; --row) {
    for (int x = 0; x < size.x; ++x) {
      heights[x] = map.At(x, row) == InkMap::Cell::Solid ? heights[x] + 1 : 0;
    }
    for (int x = 0; x < size.x; ++x) {
      const int height = heights[x];
      if (height == 0) continue;
      int left = x;
      int right = x + 1;
      while (left > 0 && heights[left - 1] >= height) --left;
      while (right < size.x && heights[right] >= height) ++right;
      if ((right - left) * height > map.solidSize.x * map.solidSize.y) {
        map.solidCorner = {left, row};
        map.solidSize = {right - left, height};
      }
    }
  }
  return map;
}

}  // namespace cinder
