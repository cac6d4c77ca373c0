#pragma once

#include <array>
#include <vector>

#include "engine/base/named_enum.h"
#include "engine/ui/widget.h"

namespace cinder {

NAMED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Places its object's active children, after every frame and for as long as it is enabled. A child's rectangle
/// counts unscaled, so one that pops or pulses moves no other. `Arrange` does it at once, for code that needs the
/// places.
class Layout : public Component, public Arranger {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Arrange() final;

 protected:
  /// Sizes the children, given the room inside the padding, and answers with the size of them all together.
  virtual Vec2 Measure(const std::vector<Object*>& children, Vec2 room) = 0;
  virtual void Place(const std::vector<Object*>& children, const Rect& block) = 0;

  /// The alignment, as fractions from the bottom left.
  Vec2 Bias() const;
  /// Lets a child that sizes itself do so.
  static void Settle(Object& child);
  static void PutCornerAt(Object& child, Vec2 bottomLeft);

 private:
  Rect InnerRect() const;

  std::array<float, 4> padding{};  // left, top, right, bottom
  Alignment align = Alignment::Center;
  bool fitWidth = false;  // the object's rectangle follows its content
  bool fitHeight = false;

  std::vector<Object*> _children;
};

/// What rows and columns share. Has `padding`, `align`, `fitWidth` and `fitHeight` too.
class LineLayout : public Layout {
 public:
  void Describe(Fields& fields) override;

 protected:
  explicit LineLayout(int axis) : _axis(axis) {}
  Vec2 Measure(const std::vector<Object*>& children, Vec2 room) override;
  void Place(const std::vector<Object*>& children, const Rect& block) override;

 private:
  float spacing = 0;
  bool stretch = false;  // children take all the room across the line
  bool share = false;    // children share the room along the line equally
  int _axis;
};

/// From left to right.
class HorizontalLayout : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(0) {}
};

/// From top to bottom.
class VerticalLayout : public LineLayout {
 public:
  VerticalLayout() : LineLayout(1) {}
};

/// Cells of one size, row by row from the top. Has `padding`, `align`, `fitWidth` and `fitHeight` too.
class GridLayout : public Layout {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

 protected:
  Vec2 Measure(const std::vector<Object*>& children, Vec2 room) override;
  void Place(const std::vector<Object*>& children, const Rect& block) override;

 private:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;         // 0 for as many as fit
  bool alignRows = false;  // a short row is aligned by itself, rather than filling the columns from the left

  int _columns = 1;
};

/// The layout of its object's parent leaves it alone: for a backdrop or a badge.
class IgnoreLayout : public Component {};

/// Anchors its object to the part of the screen that no notch or gesture bar covers. The parent must fill the screen.
class SafeArea : public Component, public Arranger {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Arrange() override;
};

}  // namespace cinder
