#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/combat/support/support_item.h"

namespace cinder {

/// A support item whose cards strengthen the weapons on the cells next to it. A weapon gets each effect once, however
/// many such items it touches. The neighbours are those of the moment when the card is applied.
class BoostingItem : public SupportItem {
 public:
  void OnRemoved() override;
  void ApplyCard(const CardConfig& card) override;
  void RemoveCard(const CardConfig& card) override;

 protected:
  BoostingItem(std::string_view logName, StatType boostedStat) : _logName(logName), _boostedStat(boostedStat) {}

  /// The share that an effect adds to the neighbours' stat; nothing for an effect that is not this item's.
  virtual std::optional<float> BoostOf(CardEffectType effect) const = 0;
  virtual bool Benefits(const ItemData& neighbour) const { return neighbour.Category() == ItemCategory::Attacking; }

 private:
  struct Boost {
    const CardConfig* card;
    Ref<ActiveItemBase> neighbour;
    StatModifier modifier;
  };

  void ApplyAdjacentEffect(const CardConfig& card, float share);
  void TakeBack(const Boost& boost) const;

  std::string_view _logName;
  StatType _boostedStat;
  std::vector<Boost> _boosts;
};

/// The fuel jug. It heals a fixed amount, and its cards raise the damage of elemental weapons beside it.
class OilItem : public BoostingItem {
 public:
  OilItem() : BoostingItem("OilItem", StatType::Attack) {}
  void OnCreate() override;

 private:
  bool Restore() override;
  std::optional<float> BoostOf(CardEffectType effect) const override;
  bool Benefits(const ItemData& neighbour) const override;
};

/// The toolbox. It charges the shield, and its cards shorten the cooldown of weapons beside it.
class ToolboxItem : public BoostingItem {
 public:
  ToolboxItem() : BoostingItem("ToolboxItem", StatType::AttackSpeed) {}
  void OnCreate() override;

 private:
  bool Restore() override;
  std::optional<float> BoostOf(CardEffectType effect) const override;
};

}  // namespace cinder
