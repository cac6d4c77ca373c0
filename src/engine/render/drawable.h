#pragma once

#include "engine/base/maths.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace cinder {

/// Something with a place in the world's drawing order. Higher orders are drawn later, and so on top; equal ones go
/// as the scene's tree does, a parent before its children and the first child first.
class Sorted : public Component {
 public:
  void Describe(Fields& fields) override;

  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }

 private:
  int sortingOrder = 0;
};

/// Makes its object and everything beneath it one piece of the drawing order. Their own orders count only inside it.
class SortingGroup : public Sorted {};

/// The base of all that is drawn in the world. It shows while it is enabled on an active object.
class Drawable : public Sorted {
 public:
  void Describe(Fields& fields) override;

  /// The painter's transform is the object's own.
  virtual void Draw(Painter& painter) const = 0;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  const Material* GetMaterial() const { return material; }
  void SetMaterial(const Material* value) { material = value; }

 protected:
  Brush GetBrush() const { return {color, material}; }

 private:
  Color color;                         // multiplies what is drawn
  const Material* material = nullptr;  // optional
};

/// The root of a tree that is no part of the world, such as a canvas. The world's drawing stops here; the tree's
/// owner may draw a `Drawable` inside it by setting the painter's transform and calling `Draw`.
class OverlayRoot : public Component {};

}  // namespace cinder
