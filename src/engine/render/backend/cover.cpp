#include "engine/render/backend/cover.h"

namespace cinder {
namespace {

constexpr size_t MostRects = 48;
constexpr size_t MostPieces = 32;
constexpr float SmallestArea = 56 * 56;  // pixels; cutting out less costs more than it saves
// The GPU rounds corners to a fraction of a pixel, so an edge this near a pixel's centre may fall on either side.
constexpr float Doubt = 0.02F;

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.size.x * rect.size.y; }

/// Whether the two together make a rectangle.
bool Join(const Rect& a, const Rect& b) {
  const auto lineUp = [&](int along, int across) {
    return a.min[across] == b.min[across] && a.size[across] == b.size[across] && a.min[along] <= b.Max()[along] &&
           b.min[along] <= a.Max()[along];
  };
  return lineUp(0, 1) || lineUp(1, 0);
}

/// What lies below, above, left and right of the hole. Long rows first, since pixels are drawn along them.
void AddAround(const Rect& piece, const Rect& hole, std::vector<Rect>& pieces) {
  const Vec2 low = glm::max(piece.min, hole.min);
  const Vec2 high = glm::min(piece.Max(), hole.Max());
  for (const Rect& part :
       {Rect::Between(piece.min, {piece.Max().x, low.y}), Rect::Between({piece.min.x, high.y}, piece.Max()),
        Rect::Between({piece.min.x, low.y}, {low.x, high.y}),
        Rect::Between({high.x, low.y}, {piece.Max().x, high.y})}) {
    if (!part.IsEmpty()) pieces.push_back(part);
  }
}

}  // namespace

Cover::Cover() {
  _rects.reserve(MostRects);
  _pieces.reserve(4 * MostPieces);
  _scratch.reserve(4 * MostPieces);
}

void Cover::Add(const Rect& solid) {
  if (solid.IsEmpty()) return;
  Rect rect = Rect::Between(glm::ceil(solid.min - 0.5F + Doubt), glm::floor(solid.Max() + 0.5F - Doubt));
  if (rect.IsEmpty()) return;
  // Tiles and slices come one after another, and grow into rows and then into one rectangle.
  for (; !_rects.empty() && Join(_rects.back(), rect); _rects.pop_back()) {
    rect = Rect::Between(glm::min(rect.min, _rects.back().min), glm::max(rect.Max(), _rects.back().Max()));
  }
  if (AreaOf(rect) < SmallestArea) return;
  if (_rects.size() == MostRects) {
    const auto smallest = std::ranges::min_element(_rects, {}, AreaOf);
    if (AreaOf(*smallest) >= AreaOf(rect)) return;
    _rects.erase(smallest);
  }
  _rects.push_back(rect);
}

bool Cover::Hides(const Rect& rect) const {
  const Vec2 max = rect.Max();
  return std::ranges::any_of(_rects, [&](const Rect& cover) {
    return cover.min.x <= rect.min.x && cover.min.y <= rect.min.y && cover.Max().x >= max.x && cover.Max().y >= max.y;
  });
}

const std::vector<Rect>& Cover::Uncovered(const Rect& rect) {
  // In whole pixels, so that the cuts leave no cracks.
  _pieces.assign({Rect::Between(glm::floor(rect.min), glm::ceil(rect.Max()))});
  if (AreaOf(rect) < 2 * SmallestArea) return _pieces;
  for (size_t i = _rects.size(); i > 0 && _pieces.size() < MostPieces; --i) {
    const Rect& cover = _rects[i - 1];
    _scratch.clear();
    for (const Rect& piece : _pieces) {
      if (AreaOf(piece.Intersection(cover)) >= std::min(SmallestArea, AreaOf(piece))) {
        AddAround(piece, cover, _scratch);
      } else {
        _scratch.push_back(piece);
      }
    }
    _pieces.swap(_scratch);
  }
  return _pieces;
}

}  // namespace cinder
