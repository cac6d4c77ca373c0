#pragma once

#include "engine/base/maths.h"
#include "engine/scene/object.h"

namespace cinder {

/// The finger, at one moment of a touch. Positions are screen pixels, y up: see `Canvas::FromScreen` and
/// `Camera::ScreenToWorld`.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};           // since the last event
  Ref<Object> dragged;     // whose handler has the drag, if any
  bool cancelled = false;  // the finger was not lifted: focus was lost, or a list around the control took the touch
};

/// For a component that answers to the finger: beneath a canvas by its object's rectangle, in the world by a collider
/// on its object or beneath it. A touch goes to the topmost thing under it, UI before world, and from there up the
/// tree to the first handler. The order is: down; begin drag after 10 px; drag; up; click or drop; end drag.
/// A handler that is disabled or destroyed in mid-touch hears no more of it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  /// False lets touches pass as if the handler were not there.
  virtual bool TakesTouches() const { return true; }
  /// False stops touches without hearing of them.
  virtual bool IsInteractable() const { return true; }

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Wherever the finger has gone.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// The finger was lifted over the handler that it went down on, and nothing was dragged.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// A `PointerHandler` that can be dragged.
class DragHandler : public PointerHandler {
 public:
  /// Asked once, when the finger has moved far enough. False hands the drag to the next such handler up the tree: a
  /// card in a list may take sideways drags, by `position - pressPosition`, and leave the rest to scroll the list.
  virtual bool WantsDrag(const PointerEvent& /*event*/) const { return true; }

  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// For a component on whose rectangle, or on anything beneath it, a drag can end.
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(const PointerEvent& event) = 0;
};

}  // namespace cinder
