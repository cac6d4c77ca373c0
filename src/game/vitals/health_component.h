#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cinder {

class BaseHealthBar;

/// Anything with health and a shield.
class IDamageable {
 public:
  virtual ~IDamageable() = default;

  virtual float CurrentHealth() const = 0;
  virtual float MaxHealth() const = 0;
  virtual float CurrentShield() const = 0;
  virtual float MaxShield() const = 0;
  virtual void TakeDamage(float damage) = 0;
  virtual void InitializeHealth(float health, float shield) = 0;

  /// Raised by every hit that leaves no health, so an owner that is to die once keeps its own flag.
  Signal<> OnDeath;
};

/// The health and shield of the train, an enemy or a boss, and the bar that shows them.
class HealthComponent : public Component, public IDamageable {
 public:
  Signal<float, float> OnHealthChanged;  // current, maximum
  Signal<float, float> OnShieldChanged;  // current, maximum

  void Describe(Fields& fields) override;

  float CurrentHealth() const override { return _currentHealth; }
  float MaxHealth() const override { return _maxHealth; }
  float CurrentShield() const override { return _currentShield; }
  float MaxShield() const override { return _maxShield; }
  /// What a lower maximum could not take without killing, and a higher one takes back before it adds any health.
  float HealthOwed() const { return _healthOwed; }

  /// Fills both to these maxima, and hides the bar.
  void InitializeHealth(float health, float shield) override;
  /// The shield takes what it can. A hit that reaches the health shows the bar; a deadly one hides it.
  void TakeDamage(float damage) override;
  /// Health follows the change of the maximum, though this neither kills nor revives. The shield gets the same
  /// maximum and is emptied.
  void UpdateMaxHealth(float newMaxHealth);
  /// For resuming a raid: clamped, and no death even at 0. `healthOwed` is what `HealthOwed` answered when it was
  /// saved.
  void SetHealth(float healthValue, float healthOwed = 0);
  /// These two answer whether anything grew. What a heal could not fit under the maximum pays back what is owed.
  bool RestoreHealth(float amount);
  bool RestoreShield(float amount);
  /// A repair: the maximum, and nothing owed.
  void RestoreFullHealth();
  void ResetShield();

  void ShowHealthBar();
  void HideHealthBar();

 private:
  /// Answers with the damage that is left.
  float AbsorbWithShield(float damage);
  void AnnounceHealth();
  void AnnounceShield();

  Ref<BaseHealthBar> healthBar;  // optional

  float _maxHealth = 0;
  float _currentHealth = 0;
  float _maxShield = 0;
  float _currentShield = 0;
  float _healthOwed = 0;
};

}  // namespace cinder
