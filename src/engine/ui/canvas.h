#pragma once

#include <optional>

#include "engine/render/drawable.h"

namespace cinder {

/// The root of a tree of UI, drawn over the world. An outermost canvas covers the screen and is scaled so that the
/// design size always fits: 720 x 1600 or 960 x 1280 units on screens of those shapes. All canvases share one space,
/// with (0, 0) at the middle of the screen, and an object's `Position` beneath a canvas is in that space.
/// A canvas inside another keeps the rectangle it is given, and serves to sort its tree apart.
class Canvas : public OverlayRoot {
 public:
  static constexpr Vec2 DesignSize{720, 1280};

  /// Screen pixels to a canvas unit.
  static float Scale();
  /// The screen, in canvas units.
  static Vec2 Size();
  static Affine ToScreenMatrix();
  static Vec2 ToScreen(Vec2 canvasPoint) { return ToScreenMatrix().Point(canvasPoint); }
  static Vec2 FromScreen(Vec2 screenPoint) { return ToScreenMatrix().Inverse().Point(screenPoint); }
  /// Of an object beneath a canvas.
  static Rect ScreenRect(const Object& object);
  static bool Contains(const Object& object, Vec2 screenPoint);

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// While enabled, `order` stands in for the canvas's own sorting order.
  void SetOverrideSorting(bool enabled, int order);
  std::optional<int> SortingOrder() const { return _override ? _override : sortingOrder; }
  bool IsOutermost() const;
  void FitToScreen();

 private:
  std::optional<int> sortingOrder;  // higher is on top; if unset, that of the canvas around it, or 0
  std::optional<int> _override;
};

}  // namespace cinder
