#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/maths.h"

namespace cinder {

/// The pixels of the screen that are hidden behind something opaque. With no GPU the cost of a frame is the pixels
/// drawn, and in a landscape or under a popup many are never seen. Opaque pieces that meet, as the rows of a hill's
/// solid cells do, hide together what none hides alone, along a ragged edge; asking about a rectangle costs a few
/// words a row of pixels.
class Cover {
 public:
  /// What is left of a rectangle is cut along a grid of squares this many pixels a side.
  static constexpr int Block = 4;

  /// Nothing hidden, on a screen of that size.
  void Clear(Vec2i screenSize);
  /// Takes in the pixels whose centres surely lie in `solid`.
  void Add(const Rect& solid);
  /// Whether every pixel that it touches is hidden.
  bool Hides(const Rect& rect) const;
  /// What is left of `rect`, in whole pixels, in pieces that do not overlap: all but the squares of the grid that are
  /// hidden whole. Good until the next call.
  const std::vector<Rect>& Uncovered(const Rect& rect);

 private:
  const uint64_t* Row(int y) const { return &_bits[static_cast<size_t>(y) * static_cast<size_t>(_words)]; }
  uint64_t* Row(int y) { return &_bits[static_cast<size_t>(y) * static_cast<size_t>(_words)]; }

  Vec2i _screenSize{0};
  int _words = 0;               // in a row of pixels
  std::vector<uint64_t> _bits;  // a bit for each pixel, set where it is hidden; those beyond the screen's edge too
  std::vector<uint64_t> _band;  // the rows of a band of squares, all together
  bool _isEmpty = true;
  std::vector<Rect> _pieces;
  std::vector<size_t> _open;  // of the pieces, those that reach the band of squares just done
  std::vector<size_t> _scratch;
};

}  // namespace cinder
