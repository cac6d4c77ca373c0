/*
 * Sizes and places child objects in lines or grids, and fits an object to the screen's safe area.
 * `Layout::Arrange` gathers the children that take part, has the subclass measure them, resizes
 * itself if asked, then has the subclass place them in the aligned block. `Measure` may resize
 * children and leaves state that `Place` uses, so it must come first.
 */
#include "engine/ui/layout.h"

#include "engine/content/fields.h"
#include "engine/render/screen.h"
#include "engine/ui/system/ui_system.h"

namespace cinder {
namespace {

/// The length of `count` things of one length with gaps between them.
float Span(int count, float length, float gap) {
  return count > 0 ? static_cast<float>(count) * (length + gap) - gap : 0;
}

}  // namespace

void Layout::Describe(Fields& fields) {
  fields("padding", padding);
  fields("align", align);
  fields("fitWidth", fitWidth);
  fields("fitHeight", fitHeight);
}

void Layout::OnEnable() { UiSystem::Get().Add(*this); }

void Layout::OnDisable() { UiSystem::Get().Remove(*this); }

void Layout::Arrange() {
  Object& object = GetObject();
  _children.clear();
  for (Object* child : object.Children()) {
    if (child->IsActiveSelf() && !child->IsDestroyed() && child->Get<IgnoreLayout>() == nullptr) {
      _children.push_back(child);
    }
  }

  const Vec2 content = Measure(_children, InnerRect().size);
  if (fitWidth || fitHeight) {
    // The padding runs left, top, right, bottom, as in `InnerRect`.
    const Vec2 wanted = content + Vec2{padding[0] + padding[2], padding[1] + padding[3]};
    object.SetSize({fitWidth ? wanted.x : object.Size().x, fitHeight ? wanted.y : object.Size().y});
  }
  // Read again, because fitting may have changed the size since the children were measured.
  const Rect inner = InnerRect();
  Place(_children, {inner.min + (inner.size - content) * Bias(), content});
}

Rect Layout::InnerRect() const {
  const Rect outer = GetObject().LocalRect();
  return Rect::Between(outer.min + Vec2{padding[0], padding[3]}, outer.Max() - Vec2{padding[2], padding[1]});
}

Vec2 Layout::Bias() const {
  const int column = static_cast<int>(align) % 3;
  const int row = static_cast<int>(align) / 3;
  // `align` counts along rows from the top left: 5 is column 2, row 1, giving (1, 0.5), right and
  // middle. The row is flipped because y grows upwards.
  return Vec2{column, 2 - row} / 2.F;
}

void Layout::Settle(Object& child) {
  for (const auto& component : child.Components()) {
    auto* arranger = dynamic_cast<Arranger*>(component.get());
    // Children that fit their own content must do so before their size is read, or this layout
    // would use an old one.
    if (arranger != nullptr && component->IsEnabled()) arranger->Arrange();
  }
}

void Layout::PutCornerAt(Object& child, Vec2 bottomLeft) {
  const Rect outer = child.Parent()->LocalRect();
  const Frame& frame = child.GetFrame();
  const Vec2 anchor = outer.min + outer.size * glm::mix(frame.anchorMin, frame.anchorMax, frame.pivot);
  // A local position counts from the anchor point, so both that and the child's own corner are
  // taken off.
  child.SetLocalPosition(bottomLeft - child.LocalRect().min - anchor);
}

void LineLayout::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields("spacing", spacing);
  fields("stretch", stretch);
  fields("share", share);
}

Vec2 LineLayout::Measure(const std::vector<Object*>& children, Vec2 room) {
  const int across = 1 - _axis;
  Vec2 total{0};
  // With a length of 0, `Span` gives just the gaps: three children spaced by 10 take 20, which
  // leaves portions of 100 in a room of 320.
  total[_axis] = Span(static_cast<int>(children.size()), 0, spacing);
  const float portion = (room[_axis] - total[_axis]) / std::max(static_cast<float>(children.size()), 1.F);

  for (Object* child : children) {
    if (share || stretch) {
      Vec2 size = child->Size();
      if (share) size[_axis] = portion;
      if (stretch) size[across] = room[across];
      child->SetSize(size);
    }
    // Comes after `SetSize`, so that a label fitting its height wraps at its new width.
    Settle(*child);
    total[_axis] += child->Size()[_axis];
    total[across] = std::max(total[across], child->Size()[across]);
  }
  return total;
}

void LineLayout::Place(const std::vector<Object*>& children, const Rect& block) {
  float used = 0;
  for (Object* child : children) {
    const Vec2 size = child->Size();
    Vec2 corner = block.min + (block.size - size) * Bias();
    // Along the axis the bias is overruled: rows run from the left, columns from the top down.
    corner[_axis] = _axis == 0 ? block.min.x + used : block.Max().y - used - size.y;
    PutCornerAt(*child, corner);
    used += size[_axis] + spacing;
  }
}

void GridLayout::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields("cellSize", cellSize);
  fields("spacing", spacing);
  fields("columns", columns);
  fields("alignRows", alignRows);
}

void GridLayout::Validate() {
  // `Measure` divides by the cell's width plus spacing, so a negative spacing must not cancel the
  // width.
  if (cellSize.x <= 0 || cellSize.y <= 0 || cellSize.x + spacing.x <= 0)
    throw ContentError("a grid's cells need a size");
}

Vec2 GridLayout::Measure(const std::vector<Object*>& children, Vec2 room) {
  constexpr float Slack = 0.01F;  // so that rounding never costs a column that fits exactly
  // A room of 320 with cells of 100 and gaps of 10 gives 330.01 / 110, so three columns.
  const auto fitting = static_cast<int>((room.x + spacing.x + Slack) / (cellSize.x + spacing.x));
  _columns = columns > 0 ? columns : std::max(fitting, 1);
  for (Object* child : children) child->SetSize(cellSize);

  const auto count = static_cast<int>(children.size());
  // Rounds up: seven children in three columns need three rows.
  const int rows = (count + _columns - 1) / _columns;
  return {Span(alignRows ? std::min(count, _columns) : _columns, cellSize.x, spacing.x),
          Span(rows, cellSize.y, spacing.y)};
}

void GridLayout::Place(const std::vector<Object*>& children, const Rect& block) {
  const auto count = static_cast<int>(children.size());
  for (int i = 0; i < count; ++i) {
    const int column = i % _columns;
    const int row = i / _columns;
    const int inRow = alignRows ? std::min(count - row * _columns, _columns) : _columns;
    // Of seven children in three columns the last row holds one; centred, it is indented by (320 -
    // 100) / 2 = 110. Without `alignRows` the indent is 0.
    const float indent = (block.size.x - Span(inRow, cellSize.x, spacing.x)) * Bias().x;
    const Vec2 first{block.min.x + indent, block.Max().y - cellSize.y};
    PutCornerAt(*children[static_cast<size_t>(i)], first + Vec2{column, -row} * (cellSize + spacing));
  }
}

void SafeArea::OnEnable() {
  UiSystem::Get().Add(*this);
  // Fits at once rather than waiting for the `UiSystem` to arrange it.
  Arrange();
}

void SafeArea::OnDisable() { UiSystem::Get().Remove(*this); }

void SafeArea::Arrange() {
  const Rect safe = Screen::SafeArea();
  const Vec2 screen = glm::max(Screen::Size(), Vec2{1});
  Frame frame = GetObject().GetFrame();
  // Anchors are fractions of the parent, so the result matches the safe area only if the parent
  // covers the screen.
  frame.anchorMin = safe.min / screen;
  frame.anchorMax = safe.Max() / screen;
  GetObject().SetFrame(frame);
}

}  // namespace cinder
