/*
 * Keeps the train's maximum health as a base value plus at most one modifier per item. The list
 * remembers which modifier each item gave, so that exactly that one can be taken off later.
 * Changes reach the health component as whole numbers. `Initialize` must come first, since it sets
 * the base and the component that updates go to.
 */
#include "game/train/player_stats_controller.h"

#include "engine/content/fields.h"
#include "game/core/game_logger.h"
#include "game/vitals/health_component.h"

namespace cinder {

void PlayerStatsConfig::Describe(Fields& fields) { fields("baseHealth", baseHealth); }

void PlayerStatsController::Describe(Fields& fields) { fields.Required("statsConfig", statsConfig); }

void PlayerStatsController::Initialize(HealthComponent& healthComponent) {
  _healthComponent = healthComponent;
  _health = Stat(statsConfig->BaseHealth());
  healthComponent.InitializeHealth(std::trunc(statsConfig->BaseHealth()), 0);
  UpdateHealthDisplay();
}

void PlayerStatsController::ApplyItemBonus(const Component& bonusItem, const StatModifierData& bonusData) {
  if (bonusData.StatType == StatType::Health) {
    UpdateHealthBonus(bonusItem, bonusData);
    return;
  }
  GameLogger::LogWarning("ApplyItemBonus: Не реализована обработка для StatType {}", bonusData.StatType);
  // An item whose bonus now names another stat still loses the health bonus it gave before.
  TakeOffBonus(bonusItem);
  UpdateHealthDisplay();
}

void PlayerStatsController::UpdateHealthBonus(const Component& bonusItem, const StatModifierData& bonusData) {
  // Taken off first so that bonuses of one item don't stack: on a base of 325, a flat 20 followed
  // by a flat 30 gives 355, not 375.
  TakeOffBonus(bonusItem);
  const StatModifier modifier(bonusData.Value, bonusData.ModType);
  _health.AddModifier(modifier);
  _appliedModifiers.push_back({bonusItem, modifier});
  UpdateHealthDisplay();
}

void PlayerStatsController::RemoveItemBonus(const Component& bonusItem) {
  if (TakeOffBonus(bonusItem)) UpdateHealthDisplay();
}

bool PlayerStatsController::TakeOffBonus(const Component& bonusItem) {
  const auto found = std::ranges::find(_appliedModifiers, Life(bonusItem), &Bonus::item);
  if (found == _appliedModifiers.end()) return false;
  // Must precede the erasure, which invalidates `found`.
  _health.RemoveModifier(found->modifier);
  _appliedModifiers.erase(found);
  return true;
}

// Fractions are cut off, not rounded: 357.5 becomes 357.
void PlayerStatsController::UpdateHealthDisplay() { _healthComponent->UpdateMaxHealth(std::trunc(_health.Value())); }

}  // namespace cinder
