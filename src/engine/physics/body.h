#pragma once

#include "engine/content/fields.h"

namespace cinder {

/// Lets its object fall and be pushed. The solid colliders of the same object are its shape; with none it falls through
/// everything. Code may still move the object at any time. A thing that only code moves needs no body at all.
class Body : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { NoteChange(); }
  void OnDisable() override { NoteChange(); }

  /// A kinematic body stays where code puts it.
  void SetKinematic(bool kinematic);
  /// A body that is not simulated stands still, and its object's colliders are as good as gone.
  bool IsSimulated() const { return simulated; }
  void SetSimulated(bool value);
  void SetGravityScale(float scale);

  Vec2 Velocity() const { return _velocity; }  // units a second
  void AddImpulse(Vec2 impulse) { _velocity += impulse / mass; }

 private:
  friend class Solids;
  void NoteChange();

  bool isKinematic = false;
  bool simulated = true;
  float gravityScale = 1;
  float mass = 1;

  Vec2 _velocity{0};
};

}  // namespace cinder
