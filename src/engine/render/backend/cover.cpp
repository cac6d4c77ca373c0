#include "engine/render/backend/cover.h"

namespace cinder {
namespace {

constexpr int WordBits = 64;
static_assert(WordBits % Cover::Block == 0, "a square's row of pixels lies in one word");
// A quad smaller than this is drawn whole unless all of it is hidden: cutting it costs more than it saves.
constexpr float SmallestCut = 16 * 16;  // pixels
// The GPU rounds corners to a fraction of a pixel, so an edge this near a pixel's centre may fall on either side.
constexpr float Doubt = 0.02F;

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.size.x * rect.size.y; }

/// The bits from `first` up to `end` of the word that holds bit `word * WordBits`.
uint64_t MaskOf(int word, int first, int end) {
  const int low = std::max(first - (word * WordBits), 0);
  const int high = std::min(end - (word * WordBits), WordBits);
  if (low >= high) return 0;
  const uint64_t upToHigh = high == WordBits ? ~uint64_t{0} : (uint64_t{1} << high) - 1;
  return upToHigh & ~((uint64_t{1} << low) - 1);
}

}  // namespace

void Cover::Clear(Vec2i screenSize) {
  if (screenSize == _screenSize && _isEmpty) return;
  _screenSize = glm::max(screenSize, Vec2i{0});
  _words = (_screenSize.x + WordBits - 1) / WordBits;
  _bits.assign(static_cast<size_t>(_words) * static_cast<size_t>(_screenSize.y), 0);
  // Pixels beyond the right edge are never drawn, and so are as good as hidden.
  if (_words > 0) {
    const uint64_t beyond = ~MaskOf(_words - 1, 0, _screenSize.x);
    for (int y = 0; y < _screenSize.y; ++y) Row(y)[_words - 1] = beyond;
  }
  _isEmpty = true;
}

void Cover::Add(const Rect& solid) {
  if (solid.IsEmpty()) return;
  const glm::ivec2 low = glm::max(glm::ivec2(glm::ceil(solid.min - 0.5F + Doubt)), glm::ivec2{0});
  const glm::ivec2 high = glm::min(glm::ivec2(glm::floor(solid.Max() + 0.5F - Doubt)), _screenSize);
  if (low.x >= high.x || low.y >= high.y) return;
  _isEmpty = false;
  for (int y = low.y; y < high.y; ++y) {
    uint64_t* row = Row(y);
    for (int word = low.x / WordBits; word <= (high.x - 1) / WordBits; ++word) row[word] |= MaskOf(word, low.x, high.x);
  }
}

bool Cover::Hides(const Rect& rect) const {
  if (_isEmpty) return false;
  const glm::ivec2 low(glm::floor(rect.min));
  const glm::ivec2 high(glm::ceil(rect.Max()));
  // What lies off the screen is not drawn, and hides nothing.
  if (low.x < 0 || low.y < 0 || high.x > _screenSize.x || high.y > _screenSize.y || low.x >= high.x ||
      low.y >= high.y) {
    return false;
  }
  const int firstWord = low.x / WordBits;
  const int lastWord = (high.x - 1) / WordBits;
  for (int y = low.y; y < high.y; ++y) {
    const uint64_t* row = Row(y);
    for (int word = firstWord; word <= lastWord; ++word) {
      const uint64_t mask = MaskOf(word, low.x, high.x);
      if ((row[word] & mask) != mask) return false;
    }
  }
  return true;
}

const std::vector<Rect>& Cover::Uncovered(const Rect& rect) {
  // In whole pixels, so that the cuts leave no cracks.
  const Rect pixels = Rect::Between(glm::floor(rect.min), glm::ceil(rect.Max()));
  _pieces.assign({pixels});
  const glm::ivec2 low = glm::max(glm::ivec2(pixels.min), glm::ivec2{0}) / Block;
  const glm::ivec2 high = (glm::min(glm::ivec2(pixels.Max()), _screenSize) + Block - 1) / Block;
  if (_isEmpty || AreaOf(pixels) < SmallestCut || low.x >= high.x || low.y >= high.y) return _pieces;
  _pieces.clear();
  _open.clear();
  _band.resize(static_cast<size_t>(_words));
  // What lies off the screen is left whole: the GPU drops it.
  if (pixels.min.y < static_cast<float>(low.y * Block)) {
    _pieces.push_back(Rect::Between(pixels.min, {pixels.Max().x, static_cast<float>(low.y * Block)}));
  }
  // Only the words that the rectangle's squares lie in, so that a small one costs little.
  const int firstWord = low.x * Block / WordBits;
  const int endWord = (((high.x * Block) - 1) / WordBits) + 1;
  for (int band = low.y; band < high.y; ++band) {
    const float bottom = std::max(pixels.min.y, static_cast<float>(band * Block));
    const float top = std::min(pixels.Max().y, static_cast<float>((band + 1) * Block));
    // A square is hidden where every row of it is.
    std::fill(_band.begin() + firstWord, _band.begin() + endWord, ~uint64_t{0});
    for (int y = band * Block; y < std::min((band + 1) * Block, _screenSize.y); ++y) {
      const uint64_t* row = Row(y);
      for (int word = firstWord; word < endWord; ++word) _band[static_cast<size_t>(word)] &= row[word];
    }
    const auto isHidden = [&](int square) {
      constexpr uint64_t Whole = (uint64_t{1} << Block) - 1;
      const uint64_t word = _band[static_cast<size_t>(square * Block / WordBits)];
      return ((word >> (square * Block % WordBits)) & Whole) == Whole;
    };
    // Runs of squares that are not hidden, each grown from the one beneath if it spans the same pixels.
    _scratch.clear();
    for (int square = low.x; square < high.x;) {
      if (isHidden(square)) {
        ++square;
        continue;
      }
      const int start = square;
      while (square < high.x && !isHidden(square)) ++square;
      const float from = start == low.x ? pixels.min.x : static_cast<float>(start * Block);
      const float to = square == high.x ? pixels.Max().x : static_cast<float>(square * Block);
      const auto below = std::ranges::find_if(
          _open, [&](size_t piece) { return _pieces[piece].min.x == from && _pieces[piece].Max().x == to; });
      if (below != _open.end()) {
        _pieces[*below] = Rect::Between(_pieces[*below].min, {to, top});
        _scratch.push_back(*below);
      } else {
        _pieces.push_back(Rect::Between({from, bottom}, {to, top}));
        _scratch.push_back(_pieces.size() - 1);
      }
    }
    _open.swap(_scratch);
  }
  if (pixels.Max().y > static_cast<float>(high.y * Block)) {
    _pieces.push_back(Rect::Between({pixels.min.x, static_cast<float>(high.y * Block)}, pixels.Max()));
  }
  return _pieces;
}

}  // namespace cinder
