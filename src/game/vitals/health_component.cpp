/*
 * Tracks health, shield and owed health, telling listeners of new values before the optional bar.
 * Damage drains the shield first, and only the rest reaches health. Both maxima start at 0 and cap
 * what the setters store, so InitializeHealth or UpdateMaxHealth has to run before health can be
 * set or restored.
 */
#include "game/vitals/health_component.h"

#include <cmath>

#include "engine/content/fields.h"
#include "game/core/game_logger.h"
#include "game/vitals/health_bars.h"

namespace cinder {

void HealthComponent::Describe(Fields& fields) { fields("healthBar", healthBar); }

void HealthComponent::InitializeHealth(float health, float shield) {
  _maxHealth = _currentHealth = health;
  _maxShield = _currentShield = shield;
  _healthOwed = 0;
  AnnounceHealth();
  AnnounceShield();
  HideHealthBar();
}

void HealthComponent::TakeDamage(float damage) {
  if (_currentShield > 0) damage = AbsorbWithShield(damage);
  if (damage <= 0) return;

  _currentHealth = std::max(_currentHealth - damage, 0.F);
  ShowHealthBar();
  AnnounceHealth();
  if (_currentHealth > 0) return;
  OnDeath.Raise();
  HideHealthBar();
}

float HealthComponent::AbsorbWithShield(float damage) {
  // A shield of 30 hit for 50 is emptied and passes on 20. The floor of 0 keeps negative damage
  // from adding shield.
  const float absorbed = std::clamp(damage, 0.F, _currentShield);
  _currentShield -= absorbed;
  AnnounceShield();
  return damage - absorbed;
}

void HealthComponent::UpdateMaxHealth(float newMaxHealth) {
  if (_currentHealth > 0) {
    // Lowering the maximum from 100 to 50 at 30 health makes -20 due, so health stops at 1 and 21
    // is owed. Raising it back gives 1 - 21 + 50 = 30 and clears the debt.
    const float due = _currentHealth - _healthOwed + (newMaxHealth - _maxHealth);
    _currentHealth = std::min(std::max(due, 1.F), newMaxHealth);
    _healthOwed = std::max(_currentHealth - due, 0.F);
  }
  _maxHealth = _maxShield = newMaxHealth;
  _currentShield = 0;
  AnnounceHealth();
  AnnounceShield();
}

void HealthComponent::SetHealth(float healthValue, float healthOwed) {
  _currentHealth = std::clamp(healthValue, 0.F, _maxHealth);
  // A NaN or infinite debt counts as none, since it could carry into the next change of maximum.
  _healthOwed = std::isfinite(healthOwed) ? std::max(healthOwed, 0.F) : 0;
  AnnounceHealth();
  GameLogger::Log("HealthComponent: Установлено здоровье {} из {}.", _currentHealth, _maxHealth);
}

bool HealthComponent::RestoreHealth(float amount) {
  if (_currentHealth >= _maxHealth || amount <= 0) return false;
  // As if the owed health had been taken: a heal that lifting an item made room for is no heal.
  _healthOwed = std::max(_healthOwed - std::max(_currentHealth + amount - _maxHealth, 0.F), 0.F);
  // Health rises only after the debt is settled from its old value: at 90 of 100 with 25 owed, a
  // heal of 30 overshoots by 20 and leaves 5 owed.
  _currentHealth = std::min(_currentHealth + amount, _maxHealth);
  AnnounceHealth();
  return true;
}

void HealthComponent::RestoreFullHealth() {
  // Cleared before the early return, so a repair at full health still drops the debt.
  _healthOwed = 0;
  if (_currentHealth >= _maxHealth) return;
  _currentHealth = _maxHealth;
  AnnounceHealth();
}

bool HealthComponent::RestoreShield(float amount) {
  if (_currentShield >= _maxShield || amount <= 0) return false;
  _currentShield = std::min(_currentShield + amount, _maxShield);
  AnnounceShield();
  return true;
}

void HealthComponent::ResetShield() {
  _currentShield = 0;
  AnnounceShield();
}

void HealthComponent::ShowHealthBar() {
  if (healthBar) healthBar->Show();
}

void HealthComponent::HideHealthBar() {
  if (healthBar) healthBar->Hide();
}

void HealthComponent::AnnounceHealth() {
  OnHealthChanged.Raise(_currentHealth, _maxHealth);
  if (healthBar) healthBar->UpdateHealthDisplay(_currentHealth, _maxHealth);
}

void HealthComponent::AnnounceShield() {
  OnShieldChanged.Raise(_currentShield, _maxShield);
  if (healthBar) healthBar->UpdateShieldDisplay(_currentShield, _maxShield);
}

}  // namespace cinder
