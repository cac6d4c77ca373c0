#pragma once

#include "engine/scene/component.h"

namespace cinder {

/// Spins its object, in game time.
class UIRotator : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate(Seconds deltaTime) override;

 private:
  float rotationSpeed = 50;  // degrees a second, clockwise
};

}  // namespace cinder
