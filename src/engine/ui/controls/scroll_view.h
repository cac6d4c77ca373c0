#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer.h"

namespace cinder {

/// A window on a larger child, moved by finger, with inertia and a springy end, or by wheel. It clips what is beneath
/// it. Content that fits rests at the top, or at the left.
class ScrollView : public Clipper, public DragHandler {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate(Seconds deltaTime) override;
  void OnDisable() override;

  /// How far it is scrolled from the start, in canvas units, from 0 to `Range`.
  float Offset() const;
  float Range() const;
  void ScrollTo(float offset);
  /// Scrolls no further than it must to show an object of the content.
  void Reveal(const Object& target);

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches);

 private:
  /// The finger's place along the axis, growing as it scrolls on.
  float Along(Vec2 screenPoint) const;
  void SetOffset(float offset);
  void Coast(Seconds step);

  Ref<Object> content;  // a child; required. Give it a layout that fits its content.
  bool horizontal = false;

  bool _dragging = false;
  float _grip = 0;        // the offset less the finger's place, when the drag began
  float _lastOffset = 0;  // a frame ago
  float _velocity = 0;    // units a second
};

}  // namespace cinder
