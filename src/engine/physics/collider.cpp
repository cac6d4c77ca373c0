/*
 * Keeps colliders registered with `Physics` while they are enabled, and works out their outlines
 * in the world on demand. The outline is kept until the object's matrix differs or `NoteChange`
 * drops it; each shape supplies only its own `Trace`.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace cinder {

void Collider::Describe(Fields& fields) {
  fields("offset", offset);
  fields("isTrigger", isTrigger);
  fields("friction", friction);
}

void Collider::OnEnable() {
  _body = GetObject().Get<Body>();
  Physics::Get().Add(*this);
  NoteChange();
}

void Collider::OnDisable() {
  Physics::Get().Remove(*this);
  NoteChange();
}

void Collider::OnLayerChanged() {
  if (IsActiveAndEnabled()) Physics::Get().NoteLayer(*this);
  NoteChange();
}

// Needed after any change of shape or offset: `WorldOutline` compares only the matrix and would go
// on returning the old outline.
void Collider::NoteChange() {
  _tracedAt.reset();
  _lastBounds.reset();
  _serial = 0;
  if (!isTrigger) Physics::Get().NoteSolidChange(GetObject());
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger) return;
  isTrigger = trigger;
  // Reported directly, because `NoteChange` stays silent for a trigger and would miss a solid that
  // has just become one.
  Physics::Get().NoteSolidChange(GetObject());
}

void Collider::SetOffset(Vec2 value) {
  offset = value;
  NoteChange();
}

bool Collider::IsPresent() const { return IsActiveAndEnabled() && (!_body || _body->IsSimulated()); }

const Outline& Collider::WorldOutline() const {
  const Affine& world = GetObject().WorldMatrix();
  if (_tracedAt != world) {
    // The offset is applied inside the object's own space, so it turns and scales with the object.
    Trace(world * Affine{.origin = offset}, _outline);
    _tracedAt = world;
  }
  return _outline;
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size);
}

void BoxCollider::SetSize(Vec2 value) {
  size = value;
  NoteChange();
}

void BoxCollider::Trace(const Affine& transform, Outline& outline) const { outline.SetBox(transform, size); }

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius);
}

void CircleCollider::Trace(const Affine& transform, Outline& outline) const {
  // A circle stays a circle under uneven scale and takes the larger one: radius 0.5 scaled by 2
  // and 3 gives 1.5.
  outline.SetCircle(transform.origin, radius * std::max(Length(transform.x), Length(transform.y)));
}

void EdgeCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("points", points);
}

void EdgeCollider::SetPoints(std::vector<Vec2> value) {
  points = std::move(value);
  NoteChange();
}

void EdgeCollider::Trace(const Affine& transform, Outline& outline) const { outline.SetLine(transform, points); }

}  // namespace cinder
