#pragma once

#include "engine/content/fields.h"

namespace cinder {

/// Gravity, the physics layers, and which of them meet.
class PhysicsSettings : public Asset {
 public:
  void Describe(Fields& fields) override {
    fields("gravity", gravity);
    fields("layers", layers);
  }
  void OnLoad() override;
  void Validate() override;

  Vec2 Gravity() const { return gravity; }
  LayerMask MetBy(Layer layer) const { return _meets[static_cast<size_t>(layer.Index())]; }

 private:
  Vec2 gravity{0, -9.81F};                                 // units a second squared
  std::map<std::string, std::vector<std::string>> layers;  // each with some of those that it meets

  std::array<LayerMask, Layer::Limit> _meets;
};

}  // namespace cinder
