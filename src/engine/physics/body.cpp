/*
 * Holds a body's settings and reports to `Physics` when a setter really changes one.
 * `std::exchange` stores the new value and hands back the old to compare, so setting the same
 * value again reports nothing.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"

namespace cinder {

void Body::Describe(Fields& fields) {
  fields("isKinematic", isKinematic);
  fields("simulated", simulated);
  fields("gravityScale", gravityScale);
  fields("mass", mass);
}

void Body::SetKinematic(bool kinematic) {
  if (std::exchange(isKinematic, kinematic) != kinematic) NoteChange();
}

void Body::SetSimulated(bool value) {
  if (std::exchange(simulated, value) != value) NoteChange();
}

void Body::SetGravityScale(float scale) {
  if (std::exchange(gravityScale, scale) != scale) NoteChange();
}

void Body::NoteChange() { Physics::Get().NoteSolidChange(GetObject()); }

}  // namespace cinder
