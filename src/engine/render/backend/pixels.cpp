#include "engine/render/backend/pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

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

/// How the texels of a shrunken line are made from those of the whole one: each from `taps` texels from its first on,
/// each by its weight. Those outside its part weigh nothing, so that what they hold, even a row written over already,
/// adds nothing.
struct Spans {
  size_t taps = 0;
  std::vector<size_t> first;
  std::vector<float> weights;  // `taps` to a texel, adding up to 1
};

// Both passes work with integers: a whole weight is this many down and across. What is mixed down is shifted to
// keep what is mixed across within 32 bits.
constexpr int DownShift = 16;
constexpr int Shift = 8;
constexpr int AcrossShift = 12;

/// Each texel's weights in whole units, the heaviest of them taking what the rest lost or gained by rounding: so they
/// add up to a whole weight, and a solid part stays solid.
std::vector<uint32_t> Units(const Spans& spans, int shift) {
  std::vector<uint32_t> units(spans.weights.size());
  std::ranges::transform(spans.weights, units.begin(),
                         [&](float weight) { return static_cast<uint32_t>(std::lround(std::ldexp(weight, shift))); });
  for (auto texel = units.begin(); texel != units.end(); texel += static_cast<ptrdiff_t>(spans.taps)) {
    const auto taps = std::span(texel, spans.taps);
    uint32_t sum = 0;
    for (const uint32_t unit : taps) sum += unit;
    *std::ranges::max_element(taps) += (1U << static_cast<uint32_t>(shift)) - sum;
  }
  return units;
}

/// Sixteen channels at a time, which the compiler does in a few instructions.
void AddWeighted(uint32_t* __restrict into, const uint8_t* __restrict from, size_t channels, uint32_t weight) {
  constexpr size_t Block = 16;
  size_t channel = 0;
  for (; channel + Block <= channels; channel += Block) {
    for (size_t i = 0; i < Block; ++i) into[channel + i] += weight * from[channel + i];
  }
  for (; channel < channels; ++channel) into[channel] += weight * from[channel];
}

Spans SpansOf(int from, int to) {
  const double step = static_cast<double>(from) / to;
  Spans spans;
  spans.taps = std::min(static_cast<size_t>(std::ceil(step)) + 1, static_cast<size_t>(from));  // a part's reach
  for (int i = 0; i < to; ++i) {
    const double low = i * step;
    const double high = std::min((i + 1) * step, static_cast<double>(from));
    const size_t first = std::min(static_cast<size_t>(low), static_cast<size_t>(from) - spans.taps);
    spans.first.push_back(first);
    for (size_t tap = 0; tap < spans.taps; ++tap) {
      const auto texel = static_cast<double>(first + tap);
      const double covered = std::min(texel + 1, high) - std::max(texel, low);
      spans.weights.push_back(static_cast<float>(std::max(covered, 0.0) / step));
    }
  }
  return spans;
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

void Shrink(Bitmap& bitmap, Vec2i size) {
  size = glm::clamp(size, Vec2i{1}, bitmap.size);
  if (size == bitmap.size) return;
  const Spans across = SpansOf(bitmap.size.x, size.x);
  const Spans down = SpansOf(bitmap.size.y, size.y);
  static_assert(sizeof(Pixel) == 4);
  // Rows are first mixed down, a channel at a time, then along.
  std::vector<uint32_t> mixed(static_cast<size_t>(bitmap.size.x) * 4);
  const std::vector<uint32_t> downWeights = Units(down, DownShift);
  const std::vector<uint32_t> acrossWeights = Units(across, AcrossShift);
  // A shrunken row lies no later than the first whole row it is made of, so it is written over rows already read. It
  // is made apart first, as the first one would be written over the row it is reading.
  std::vector<Pixel> row(static_cast<size_t>(size.x));
  for (size_t y = 0; y < static_cast<size_t>(size.y); ++y) {
    std::ranges::fill(mixed, 0U);
    for (size_t tap = 0; tap < down.taps; ++tap) {
      if (downWeights[(y * down.taps) + tap] == 0) continue;
      const auto* source = reinterpret_cast<const uint8_t*>(&bitmap.At(0, static_cast<int>(down.first[y] + tap)));
      AddWeighted(mixed.data(), source, mixed.size(), downWeights[(y * down.taps) + tap]);
    }
    for (size_t x = 0; x < row.size(); ++x) {
      const uint32_t* weights = &acrossWeights[x * across.taps];
      const uint32_t* texel = &mixed[across.first[x] * 4];
      std::array<uint32_t, 4> sum{};
      for (size_t tap = 0; tap < across.taps; ++tap, texel += 4) {
        for (size_t channel = 0; channel < 4; ++channel) sum[channel] += weights[tap] * (texel[channel] >> Shift);
      }
      constexpr int Total = DownShift - Shift + AcrossShift;
      const auto rounded = [&](size_t channel) {
        return static_cast<uint8_t>(std::min((sum[channel] + (1U << (Total - 1))) >> Total, 255U));
      };
      row[x] = {rounded(0), rounded(1), rounded(2), rounded(3)};
    }
    std::ranges::copy(row, bitmap.pixels.begin() + static_cast<ptrdiff_t>(y * row.size()));
  }
  bitmap.size = size;
  bitmap.pixels.resize(static_cast<size_t>(size.x) * size.y);
}

std::optional<std::vector<Pixel>> RowColours(const Bitmap& bitmap) {
  std::vector<Pixel> colours;
  colours.reserve(static_cast<size_t>(bitmap.size.y));
  for (int y = 0; y < bitmap.size.y; ++y) {
    const std::span row(&bitmap.At(0, y), static_cast<size_t>(bitmap.size.x));
    // What lies beneath a clear one would show through it, and is not known here.
    if (row[0].a != 255 || std::ranges::any_of(row, [&](const Pixel& texel) { return !(texel == row[0]); })) {
      return std::nullopt;
    }
    colours.push_back(row[0]);
  }
  return colours;
}

void LayOverRows(Bitmap& bitmap, Color tint, std::span<const Pixel> beneath, Color beneathTint, float scale,
                 float offset, float highest) {
  const auto count = static_cast<float>(beneath.size());
  for (int y = 0; y < bitmap.size.y; ++y) {
    // Both count from the bottom here, at the centres of texels, where smooth sampling takes a texel as it is.
    const float height = 1 - ((static_cast<float>(y) + 0.5F) / static_cast<float>(bitmap.size.y));
    const float share = (scale * height) + offset;
    const bool isOver = !beneath.empty() && share >= 0 && share <= 1 && height <= highest;
    std::array<float, 3> under{};
    if (isOver) {
      const float texel = std::clamp(((1 - share) * count) - 0.5F, 0.F, count - 1);
      const auto above = static_cast<size_t>(texel);
      const size_t below = std::min(above + 1, beneath.size() - 1);
      const float t = texel - static_cast<float>(above);
      const auto channel = [&](uint8_t Pixel::*which, float channelTint) {
        return Lerp(beneath[above].*which, beneath[below].*which, t) * channelTint;
      };
      under = {channel(&Pixel::r, beneathTint.r), channel(&Pixel::g, beneathTint.g), channel(&Pixel::b, beneathTint.b)};
    }
    for (Pixel& texel : std::span(&bitmap.At(0, y), static_cast<size_t>(bitmap.size.x))) {
      if (texel.a == 0) continue;
      const float through = isOver ? 1 - (static_cast<float>(texel.a) / 255) : 0;
      const auto mix = [&](uint8_t own, float channelTint, float channelUnder) {
        return static_cast<uint8_t>(std::clamp(RoundToInt((own * channelTint) + (through * channelUnder)), 0, 255));
      };
      texel = {mix(texel.r, tint.r, under[0]), mix(texel.g, tint.g, under[1]), mix(texel.b, tint.b, under[2]),
               isOver ? uint8_t{255} : texel.a};
    }
  }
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

InkMap MapInk(const Bitmap& bitmap, int side) {
  constexpr int FewestCells = 12;
  const Vec2i size = (bitmap.size + side - 1) / side;
  if (size.x < 2 || size.y < 2 || size.x * size.y < FewestCells) return {};
  InkMap map{.side = side, .size = size, .pictureSize = bitmap.size};
  map.cells.reserve(static_cast<size_t>(size.x) * static_cast<size_t>(size.y));
  for (int row = 0; row < size.y; ++row) {
    // Rows of texels count from the top.
    const int top = std::max(bitmap.size.y - ((row + 1) * side) - 1, 0);
    const int bottom = std::min(bitmap.size.y - (row * side) + 1, bitmap.size.y);
    for (int column = 0; column < size.x; ++column) {
      const int left = std::max((column * side) - 1, 0);
      const int right = std::min(((column + 1) * side) + 1, bitmap.size.x);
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
