#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "game/items/stat.h"

namespace cinder {

class HealthComponent;

/// The bare train's numbers.
class PlayerStatsConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  float BaseHealth() const { return baseHealth; }

 private:
  float baseHealth = 325;
};

/// The train's maximum health: its own, and a bonus from each support item on the grid.
class PlayerStatsController : public Component {
 public:
  void Describe(Fields& fields) override;
  void Initialize(HealthComponent& healthComponent);

  const Stat& Health() const { return _health; }

  /// Replaces the item's earlier bonus, if it has one.
  void ApplyItemBonus(const Component& bonusItem, const StatModifierData& bonusData);
  /// The same in one step, taking the bonus for health whatever stat it names.
  void UpdateHealthBonus(const Component& bonusItem, const StatModifierData& bonusData);
  void RemoveItemBonus(const Component& bonusItem);

 private:
  struct Bonus {
    Life item;
    StatModifier modifier;
  };

  /// False if the item gave none.
  bool TakeOffBonus(const Component& bonusItem);
  void UpdateHealthDisplay();

  const PlayerStatsConfig* statsConfig = nullptr;

  Stat _health;
  Ref<HealthComponent> _healthComponent;
  std::vector<Bonus> _appliedModifiers;
};

}  // namespace cinder
