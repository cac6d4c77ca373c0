/*
 * Maps between screen pixels and the space all canvases share, and keeps an outermost canvas as
 * large as the screen. The conversions rest on `Scale`, so bounds and touch tests agree. A canvas
 * is fitted on creation and at each enabling, and is registered with the `UiSystem` only while
 * enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/content/fields.h"
#include "engine/render/screen.h"
#include "engine/ui/system/ui_system.h"

namespace cinder {

float Canvas::Scale() {
  // On a 1440 x 3200 screen the ratios are 2 and 2.5; the smaller makes the canvas 720 x 1600.
  const Vec2 ratio = glm::max(Screen::Size(), Vec2{1}) / DesignSize;
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() { return Screen::Size() / Scale(); }

Affine Canvas::ToScreenMatrix() {
  const float scale = Scale();
  return {{scale, 0}, {0, scale}, Screen::Size() / 2.F};
}

Rect Canvas::ScreenRect(const Object& object) { return ToScreenMatrix().Bounds(object.WorldRect()); }

bool Canvas::Contains(const Object& object, Vec2 screenPoint) {
  // A matrix that flattens the object has no inverse, so this comes before `ToLocal`.
  return object.WorldMatrix().Determinant() != 0 &&
         object.LocalRect().Contains(object.ToLocal(FromScreen(screenPoint)));
}

void Canvas::Describe(Fields& fields) { fields("sortingOrder", sortingOrder); }

void Canvas::OnCreate() { FitToScreen(); }

void Canvas::OnEnable() {
  FitToScreen();
  UiSystem::Get().Add(*this);
}

void Canvas::OnDisable() { UiSystem::Get().Remove(*this); }

void Canvas::SetOverrideSorting(bool enabled, int order) { _override = enabled ? std::optional(order) : std::nullopt; }

bool Canvas::IsOutermost() const {
  const Object* parent = GetObject().Parent();
  return parent == nullptr || parent->GetInParent<Canvas>() == nullptr;
}

void Canvas::FitToScreen() {
  if (!IsOutermost()) return;
  GetObject().SetFrame({.size = Size()});
  GetObject().SetPosition(Vec2{0});
}

}  // namespace cinder
