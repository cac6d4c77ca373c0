#pragma once

#include <vector>

#include "game/cards/card_config.h"

namespace cinder {

/// Anything that a card can act on. It registers with `CardManager`.
class ICardListener {
 public:
  virtual ~ICardListener() = default;

  virtual bool CanAcceptCard(const CardConfig& card) const = 0;
  virtual void ApplyCard(const CardConfig& card) = 0;
  /// Called for every owned card, accepted or not: it must undo all that this listener did for the card, and no more.
  virtual void RemoveCard(const CardConfig& card) = 0;
};

/// A listener's memory of the cards it applied and of the modifiers that they added to its own stats.
class AppliedCards {
 public:
  /// Remembers the card, and adds those of its modifiers whose kind is among `stats`.
  void Apply(const CardConfig& card, StatMap& stats);
  /// Remembers a card that acts only through its effect.
  void Apply(const CardConfig& card) { _cards.push_back(&card); }
  /// Adds one more modifier on the card's behalf.
  void AddModifier(const CardConfig& card, Stat& stat, const StatModifier& modifier);
  /// Takes off all that the card added, however often it was applied. False if it never was.
  bool Remove(const CardConfig& card);

  /// How many applications of cards with this effect are in force. Ask this, and there is nothing to undo.
  int Count(CardEffectType effect) const;
  bool Has(CardEffectType effect) const { return Count(effect) > 0; }

 private:
  struct Added {
    const CardConfig* card;
    Stat* stat;
    StatModifier modifier;
  };

  CardList _cards;  // once for each application
  std::vector<Added> _modifiers;
};

}  // namespace cinder
