#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace cinder {

class Material;
class Painter;

/// What an object beneath a canvas inherits from those above it.
struct Appearance {
  int sortingOrder = 0;
  Rect clip;    // in screen pixels
  Affine pose;  // moves what is drawn, in canvas space, and not what is touched
  float opacity = 1;
  bool grey = false;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// The base of every UI component that shows something or changes how its object and all beneath it show.
class Widget : public Component {
 public:
  virtual void Modify(Appearance& /*appearance*/) const {}
};

/// Something drawn in its object's rectangle. A parent is drawn before its children, the first child first.
/// A `ParticleSystem` beneath a canvas takes its place in that order too.
class Graphic : public Widget {
 public:
  void Describe(Fields& fields) override;

  /// The painter's transform is the object's own. `grey` is the material to use if the graphic is greyed, else null.
  virtual void Draw(Painter& painter, const Material* grey) const = 0;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  bool IsRaycastTarget() const { return raycastTarget; }

 private:
  Color color;
  bool raycastTarget = false;  // keeps touches from what lies beneath, even if clear. Controls do so without it.
};

/// For a component that gives its object's touchable area a shape.
class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  /// False lets a touch at that point pass through the object.
  virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

/// For a component that sets rectangles. Once enlisted with the `UiSystem` it is asked after every frame.
class Arranger {
 public:
  virtual ~Arranger() = default;
  virtual void Arrange() = 0;
};

}  // namespace cinder
