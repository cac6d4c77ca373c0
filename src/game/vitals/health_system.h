#pragma once

#include <algorithm>

#include "engine/base/signal.h"

namespace cinder {

/// Whole hit points, for something that needs no component, shield or bar.
class HealthSystem {
 public:
  Signal<> OnDeath;  // at every hit that leaves none

  explicit HealthSystem(int maxHealth) : _currentHealth(maxHealth), _maxHealth(maxHealth) {}

  void ResetHealth() { _currentHealth = _maxHealth; }
  void TakeDamage(int damage) {
    _currentHealth = std::max(_currentHealth - damage, 0);
    if (_currentHealth == 0) OnDeath.Raise();
  }

 private:
  int _currentHealth;
  int _maxHealth;
};

}  // namespace cinder
