#pragma once

#include "game/cards/card_listener.h"
#include "game/items/item.h"
#include "game/train/damage_modifier_controller.h"

namespace cinder {

/// The part of an item that acts in a fight: it has stats, takes cards, and acts whenever its cooldown has run out.
class ActiveItemBase : public Component, public IStatHolder, public ICardListener {
 public:
  /// An action that came to nothing is tried again after no longer than this.
  static constexpr Seconds MinCooldown = 0.5F;
  /// The share of attack that the per-item attack card gives for each item on the grid.
  static constexpr float BonusPerEquip = EquipInBagWeaponAtkBonusController::BonusPerEquip;

  void Describe(Fields& fields) override;
  /// Makes the `AttackSpeed` stat. A kind calls this, then adds its own.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  const Item& GetItem() const { return *item; }
  StatMap& Stats() override { return _stats; }
  /// Of a stat that the item has.
  float StatValue(StatType type) const { return _stats.at(type).Value(); }

  /// Every frame of a level, while the item is on the grid.
  virtual void UpdateItem(Seconds deltaTime);
  virtual void RequestCreateBulletPool() {}
  /// The item was put on the grid, or taken off it.
  virtual void OnAdded() {}
  virtual void OnRemoved() {}
  /// When a fight starts or ends, and when the train is revived.
  virtual void ResetState();

  bool CanAcceptCard(const CardConfig& card) const override;
  void ApplyCard(const CardConfig& card) override;
  void RemoveCard(const CardConfig& card) override { _appliedCards.Remove(card); }

 protected:
  /// False if nothing came of it: no target, not aimed, nothing to heal.
  virtual bool PerformAction() = 0;

  void AddStat(StatType type, float baseValue) { _stats[type].SetBaseValue(baseValue); }
  /// The cards in force on this item. A kind asks for its effects here, and so has nothing to undo.
  const AppliedCards& Cards() const { return _appliedCards; }

 private:
  void ApplyPerItemAttackBonus(const CardConfig& card, Stat& attack);
  void LogStats() const;

  Ref<Item> item;
  bool showDebugStats = false;  // logs the stats before every action

  Seconds _cooldownTimer = 0;
  bool _lastActionSucceeded = false;
  StatMap _stats;
  AppliedCards _appliedCards;
};

}  // namespace cinder
