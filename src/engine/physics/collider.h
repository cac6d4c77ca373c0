#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/physics/outline.h"

namespace cinder {

class Body;

/// A shape on its object's layer. When two on layers that meet begin to touch, the components of both objects get
/// `OnContact`: always if either is a trigger, and between solids if either is on a dynamic `Body`.
/// It follows its object however that is moved, and a trigger is tested along the whole of the way.
class Collider : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;

  Layer GetLayer() const { return GetObject().GetLayer(); }
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool trigger);
  void SetOffset(Vec2 value);
  float Friction() const { return friction; }
  /// Enabled, and not on a body that has stopped being simulated.
  bool IsPresent() const;

  /// In the world, where the object is now.
  const Outline& WorldOutline() const;
  Rect Bounds() const { return WorldOutline().Bounds(); }
  /// The point itself, if it lies inside.
  Vec2 ClosestPoint(Vec2 point) const { return WorldOutline().ClosestPoint(point); }

 protected:
  /// Lays the shape out under a transform.
  virtual void Trace(const Affine& transform, Outline& outline) const = 0;
  void NoteChange();

 private:
  friend class Physics;
  friend class Triggers;

  Vec2 offset{0};
  bool isTrigger = false;
  float friction = 0.4F;  // of a solid

  Body* _body = nullptr;  // on the same object, so it lasts as long as this does
  mutable Outline _outline;
  mutable std::optional<Affine> _tracedAt;
  uint32_t _serial = 0;    // new at each enabling or change, which makes every touch a new one
  uint64_t _enabling = 0;  // where it stands in the order of enabling
  std::optional<Rect> _lastBounds;
};

/// A rectangle, which turns and scales with its object.
class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  void SetSize(Vec2 value);

 private:
  void Trace(const Affine& transform, Outline& outline) const override;
  Vec2 size{1};
};

/// A circle, which scales with its object.
class CircleCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  void Trace(const Affine& transform, Outline& outline) const override;
  float radius = 0.5F;
};

/// A line through points, with no inside.
class EdgeCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::vector<Vec2> value);

 private:
  void Trace(const Affine& transform, Outline& outline) const override;
  std::vector<Vec2> points;
};

}  // namespace cinder
