#pragma once

#include "engine/scene/component.h"
#include "game/cards/card_listener.h"

namespace cinder {

/// The extra damage that cards let the player deal to bosses.
class DamageModifierController : public Component, public ICardListener {
 public:
  void Initialize();

  /// A boss takes 1 + this times the damage.
  float BossDamageBonus() const;

  bool CanAcceptCard(const CardConfig& card) const override;
  void ApplyCard(const CardConfig& card) override;
  void RemoveCard(const CardConfig& card) override;

 private:
  void LogBonus() const;

  AppliedCards _appliedCards;
};

/// Accepts the card that raises attack for each item on the grid. Every weapon works out that bonus for itself.
class EquipInBagWeaponAtkBonusController : public Component, public ICardListener {
 public:
  static constexpr float BonusPerEquip = 0.02F;

  void OnStart() override;

  bool CanAcceptCard(const CardConfig& card) const override;
  void ApplyCard(const CardConfig& /*card*/) override {}
  void RemoveCard(const CardConfig& /*card*/) override {}
};

}  // namespace cinder
