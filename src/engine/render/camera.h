#pragma once

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace cinder {

/// An orthographic view of the world, centred on its object and filling the screen.
class Camera : public Component {
 public:
  /// The one that the world is drawn through: of those that are enabled, the last to have been so. May be null.
  static Camera* Main();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float size) { orthographicSize = size; }
  Color BackgroundColor() const { return backgroundColor; }
  float Aspect() const;

  Affine WorldToScreenMatrix() const;
  Vec2 WorldToScreen(Vec2 worldPoint) const { return WorldToScreenMatrix().Point(worldPoint); }
  Vec2 ScreenToWorld(Vec2 screenPoint) const;

 private:
  float orthographicSize = 8;  // half the view's height, in world units
  Color backgroundColor = Color::Black;
};

}  // namespace cinder
