#pragma once

#include <vector>

#include "engine/base/named_enum.h"
#include "engine/scene/object.h"

namespace cinder {

class ParticleSystem;

NAMED_ENUM(LayerType, Static, Repeating);

/// One layer of a background. A static one travels with the train; a repeating one also scrolls, as two copies of a
/// picture that leap-frog each other.
struct ParallaxLayer {
  void Describe(Fields& fields);
  void Initialize(Vec2 target);
  /// `deltaX` is how far the target has moved since the last call.
  void UpdateLayer(float deltaX, Vec2 target);

  LayerType layerType = LayerType::Static;
  Ref<Object> staticTransform;  // the layer itself, or the parent of its two copies
  Ref<Object> sprite1;
  Ref<Object> sprite2;
  float parallaxFactor = 1;             // units of scroll for each unit that the target moves; -1 stands still
  Vec2 offset{0};                       // units from the target
  bool useNegativePlayerSpeed = false;  // the factor becomes minus the train's speed
  float spriteWidth = 0;                // units
  float currentOffset = 0;              // units scrolled so far
};

/// A level's background: its layers, and the stars that come out at night.
class ParallaxController : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

  void Initialize(Vec2 target);
  void UpdateParallax(float deltaX, Vec2 target);

 private:
  void ShowStars(bool night);

  std::vector<ParallaxLayer> layers;
  Ref<ParticleSystem> starsParticle;  // optional
};

}  // namespace cinder
