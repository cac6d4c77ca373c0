/*
 * Computes stats from a base value and a list of modifiers. The result is cached on first read,
 * and each change to the base or the modifiers empties the cache. Modifiers are told apart by a
 * number issued at construction, not by their contents.
 */
#include "game/items/stat.h"

#include <algorithm>

#include "engine/content/fields.h"

namespace cinder {
namespace {

/// However many reductions pile up, a stat keeps this share, so no cooldown ever reaches zero.
constexpr float SmallestFactor = 0.25F;

uint64_t NextIdentity() {
  static uint64_t issued = 0;
  return ++issued;
}

}  // namespace

StatModifier::StatModifier(float value, StatModType modType, std::optional<CardEffectType> originEffect)
    : Value(value), ModType(modType), OriginEffect(originEffect), _identity(NextIdentity()) {}

void StatModifierData::Describe(Fields& fields) {
  fields("StatType", StatType);
  fields("Value", Value);
  fields("ModType", ModType);
}

void Stat::SetBaseValue(float value) {
  _baseValue = value;
  _cachedValue.reset();
}

void Stat::AddModifier(const StatModifier& modifier) {
  _modifiers.push_back(modifier);
  _cachedValue.reset();
}

void Stat::RemoveModifier(const StatModifier& modifier) {
  // Compares identities, so of two modifiers with equal numbers only the one that was added, or a
  // copy of it, matches.
  const auto found = std::ranges::find(_modifiers, modifier);
  if (found != _modifiers.end()) _modifiers.erase(found);
  _cachedValue.reset();
}

void Stat::ClearModifiers() {
  _modifiers.clear();
  _cachedValue.reset();
}

bool Stat::HasModifierWithOrigin(CardEffectType origin) const {
  return std::ranges::any_of(_modifiers, [origin](const StatModifier& each) { return each.OriginEffect == origin; });
}

float Stat::RecalculateValue() const {
  float flat = 0;
  float percent = 0;
  for (const StatModifier& modifier : _modifiers) {
    (modifier.ModType == StatModType::Flat ? flat : percent) += modifier.Value;
  }
  // Percentages add up before they multiply: base 10 with +2 flat, +0.2 and +0.3 gives 12 x 1.5 =
  // 18. A base of 2 with two reductions of -0.5 stops at 2 x 0.25 = 0.5.
  return (_baseValue + flat) * std::max(1 + percent, SmallestFactor);
}

Stat* IStatHolder::FindStat(StatType type) {
  StatMap& stats = Stats();
  const auto found = stats.find(type);
  return found != stats.end() ? &found->second : nullptr;
}

}  // namespace cinder
