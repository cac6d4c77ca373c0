#pragma once

#include <vector>

#include "engine/base/maths.h"

namespace cinder {

/// The parts of the screen that are hidden behind something opaque, as a few large rectangles of whole pixels.
/// With no GPU the cost of a frame is the pixels drawn, and in a landscape or under a popup many are never seen.
class Cover {
 public:
  Cover();

  void Clear() { _rects.clear(); }
  /// Takes in the pixels whose centres surely lie in `solid`, if they are enough to be worth it.
  void Add(const Rect& solid);
  /// Whether one of the rectangles hides all of it.
  bool Hides(const Rect& rect) const;
  /// What is left of `rect`, in pieces that do not overlap. Good until the next call.
  const std::vector<Rect>& Uncovered(const Rect& rect);

 private:
  std::vector<Rect> _rects;
  std::vector<Rect> _pieces;
  std::vector<Rect> _scratch;
};

}  // namespace cinder
