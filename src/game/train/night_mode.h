#pragma once

#include "engine/base/signal.h"
#include "engine/scene/object.h"

namespace cinder {

class Material;

/// Tells the night's shade where the train's lamp is and which way it points.
class Headlight : public Component {
 public:
  void Describe(Fields& fields) override;
  void UpdateHeadlightIfNeeded(const Object* rotationTransform);

 private:
  Material* nightMaterial = nullptr;
  Vec2 lightOffset{0.5F, 0.25F};  // in the space of the train's body
  Vec2 lightDirection{1, 0};      // likewise
};

/// Keeps the headlight on the train through a night level, and leaves it alone by day.
class NightModeHandler : public Component {
 public:
  /// Levels raise it, as `LevelController::OnNightModeChanged`: true when night falls.
  static inline Signal<bool> OnNightModeChanged;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void UpdateHeadlightIfNeeded(const Object* rotationTarget);

 private:
  Ref<Headlight> headlight;
  bool isNight = false;
};

}  // namespace cinder
