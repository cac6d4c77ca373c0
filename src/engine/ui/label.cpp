/*
 * Draws a text block in its object's rectangle and can resize that rectangle to the text. Only a
 * label that fits its size registers with the `UiSystem`.
 */
#include "engine/ui/label.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/system/ui_system.h"

namespace cinder {
namespace {

Color Greyed(Color color) {
  // Text is greyed through its colour, not the material: white becomes 0.85.
  const float brightness = 0.85F * (0.3F * color.r + 0.59F * color.g + 0.11F * color.b);
  return {brightness, brightness, brightness, color.a};
}

}  // namespace

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  _block.Describe(fields);
  fields("fitWidth", fitWidth);
  fields("fitHeight", fitHeight);
}

void Label::OnEnable() {
  if (fitWidth || fitHeight) UiSystem::Get().Add(*this);
}

void Label::OnDisable() {
  if (fitWidth || fitHeight) UiSystem::Get().Remove(*this);
}

void Label::Draw(Painter& painter, const Material* grey) const {
  _block.Draw(painter, GetObject().LocalRect(), grey != nullptr ? Greyed(GetColor()) : GetColor());
}

void Label::Arrange() {
  // A layout may call this on a label that never registered.
  if (!fitWidth && !fitHeight) return;
  const Vec2 size = GetObject().Size();
  // A label that fits its width is measured without a limit; otherwise the current width decides
  // where it wraps.
  const Vec2 wanted = _block.PreferredSize(fitWidth ? TextBlock::Unbounded : size.x);
  GetObject().SetSize({fitWidth ? std::ceil(wanted.x) : size.x, fitHeight ? std::ceil(wanted.y) : size.y});
}

Rect Label::ScreenBounds() const {
  const Object& object = GetObject();
  return (Canvas::ToScreenMatrix() * object.WorldMatrix()).Bounds(_block.Bounds(object.LocalRect()));
}

}  // namespace cinder
