/*
 * Fills a rectangle around its holes by cutting it into pieces. Each piece is cut by the later
 * holes in turn, and filled once none overlaps it. The pieces do not overlap, so a translucent
 * colour is laid on only once, even where holes meet.
 */
#include "engine/ui/dim_mask.h"

#include "engine/render/painter.h"

namespace cinder {

void DimMask::Draw(Painter& painter, const Material* /*grey*/) const {
  FillAround(painter, GetObject().LocalRect(), 0);
}

void DimMask::FillAround(Painter& painter, const Rect& area, size_t firstHole) const {
  if (area.IsEmpty()) return;
  for (size_t i = firstHole; i < _holes.size(); ++i) {
    if (!_holes[i] || !_holes[i]->IsActive()) continue;
    const Rect hole = GetObject().WorldMatrix().Inverse().Bounds(_holes[i]->WorldRect()).Intersection(area);
    if (hole.IsEmpty()) continue;

    // Below, above, left and right of it, each around the holes that remain.
    FillAround(painter, Rect::Between(area.min, {area.Max().x, hole.min.y}), i + 1);
    FillAround(painter, Rect::Between({area.min.x, hole.Max().y}, area.Max()), i + 1);
    FillAround(painter, Rect::Between({area.min.x, hole.min.y}, {hole.min.x, hole.Max().y}), i + 1);
    FillAround(painter, Rect::Between({hole.Max().x, hole.min.y}, {area.Max().x, hole.Max().y}), i + 1);
    // Going on would fill the whole area, hole included.
    return;
  }
  painter.Fill(area, GetColor());
}

}  // namespace cinder
