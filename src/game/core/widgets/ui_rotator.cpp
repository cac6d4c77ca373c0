/*
 * Turns its object by speed times elapsed time, so the pace does not hang on the frame rate.
 */
#include "game/core/widgets/ui_rotator.h"

#include "engine/content/fields.h"

namespace cinder {

void UIRotator::Describe(Fields& fields) { fields("rotationSpeed", rotationSpeed); }

void UIRotator::OnUpdate(Seconds deltaTime) {
  Object& object = GetObject();
  // The remainder keeps the angle within -180 to 180, so it cannot grow and lose precision: -190
  // becomes 170.
  object.SetLocalRotation(std::remainder(object.LocalRotation() - rotationSpeed * deltaTime, 360.F));
}

}  // namespace cinder
