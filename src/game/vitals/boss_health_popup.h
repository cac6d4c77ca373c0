#pragma once

#include <string_view>

#include "game/core/popups/popup.h"

namespace cinder {

class HealthComponent;
class Label;

/// A boss's name and health across the top of the screen. The boss adopts its health component as its own.
class BossHealthPopup : public IPopup {
 public:
  void Describe(Fields& fields) override;

  void Initialize(std::string_view name);
  /// The bar stays hidden until the boss wakes.
  void Activate() override;
  HealthComponent& Health() const { return *healthComponent; }

 private:
  Ref<HealthComponent> healthComponent;
  Ref<Label> bossName;

  bool _hasBeenShown = false;
};

}  // namespace cinder
