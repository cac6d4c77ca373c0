/*
 * Records the cards a listener applied and the modifiers they added, so that removal takes off
 * those and leaves modifiers from elsewhere. Cards are told apart by address, not by id. The
 * records point into the listener's stats, so those must stay where they are until the cards are
 * removed.
 */
#include "game/cards/card_listener.h"

#include <algorithm>

namespace cinder {

void AppliedCards::Apply(const CardConfig& card, StatMap& stats) {
  Apply(card);
  for (const StatModifierData& data : card.StatModifiers()) {
    const auto stat = stats.find(data.StatType);
    // A card may change stats that this listener lacks; they are skipped and leave no record to
    // undo.
    if (stat == stats.end()) continue;
    AddModifier(card, stat->second,
                {StatHelper::CalculateEffectiveModifierValue(data.Value, data.ModType), data.ModType});
  }
}

void AppliedCards::AddModifier(const CardConfig& card, Stat& stat, const StatModifier& modifier) {
  stat.AddModifier(modifier);
  _modifiers.push_back({&card, &stat, modifier});
}

bool AppliedCards::Remove(const CardConfig& card) {
  for (const Added& added : _modifiers) {
    if (added.card == &card) added.stat->RemoveModifier(added.modifier);
  }
  const size_t modifiers = std::erase_if(_modifiers, [&card](const Added& added) { return added.card == &card; });
  // The second test covers a card that only came through `AddModifier` and so was never in
  // `_cards`.
  return std::erase(_cards, &card) > 0 || modifiers > 0;
}

// A card applied twice counts as 2.
int AppliedCards::Count(CardEffectType effect) const {
  return static_cast<int>(std::ranges::count(_cards, effect, &CardConfig::CustomEffect));
}

}  // namespace cinder
