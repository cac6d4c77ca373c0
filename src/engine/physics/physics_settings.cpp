/*
 * Turns the layers' lists of names into one mask per layer.
 */
#include "engine/physics/physics_settings.h"

namespace cinder {

void PhysicsSettings::OnLoad() {
  for (const auto& [name, others] : layers) {
    const Layer layer = Layer::Named(name);
    for (const std::string& otherName : others) {
      // Left for Validate to report.
      if (!layers.contains(otherName)) continue;
      const Layer other = Layer::Named(otherName);
      // Set both ways, so one side's entry is enough: if A lists B, B's mask gets A too.
      _meets[static_cast<size_t>(layer.Index())].Add(other);
      _meets[static_cast<size_t>(other.Index())].Add(layer);
    }
  }
}

void PhysicsSettings::Validate() {
  for (const auto& [name, others] : layers) {
    for (const std::string& other : others) {
      if (!layers.contains(other)) throw ContentError(fmt::format("{} meets the unknown layer {}", name, other));
    }
  }
}

}  // namespace cinder
