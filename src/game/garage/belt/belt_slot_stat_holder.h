#pragma once

#include "engine/scene/component.h"
#include "game/cards/card_listener.h"

namespace cinder {

/// How many items the belt offers at a time, which cards can raise.
class BeltSlotStatHolder : public Component, public IStatHolder, public ICardListener {
 public:
  void Initialize(int baseSlots);
  int SlotCount() const { return static_cast<int>(_stats.at(StatType::BeltSlots).Value()); }

  StatMap& Stats() override { return _stats; }
  bool CanAcceptCard(const CardConfig& card) const override { return card.Modifies(StatType::BeltSlots); }
  void ApplyCard(const CardConfig& card) override { _appliedCards.Apply(card, _stats); }
  void RemoveCard(const CardConfig& card) override { _appliedCards.Remove(card); }

 private:
  StatMap _stats{{StatType::BeltSlots, Stat()}};
  AppliedCards _appliedCards;
};

}  // namespace cinder
