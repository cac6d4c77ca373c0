#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/items/card_effect_type.h"

namespace cinder {

class Fields;

NAMED_ENUM(StatModType, Flat, Percent);

/// `AttackSpeed` is a cooldown in seconds, so less is faster. `CritChance` is in percent points, `CritDamage` a factor.
NAMED_ENUM(StatType, Attack, AttackSpeed, Range, Health, HealthRegen, ArmorRegen, Experience, CritChance, CritDamage,
           FlameLength, MissionReward, BeltSlots, BlastRadius);

/// One change to one stat. Each one constructed is an individual, and its copies stand for it: keep one to remove it.
class StatModifier {
 public:
  StatModifier(float value, StatModType modType, std::optional<CardEffectType> originEffect = {});

  bool operator==(const StatModifier& other) const { return _identity == other._identity; }

  float Value;  // for Percent a fraction: 0.2 is +20 %
  StatModType ModType;
  std::optional<CardEffectType> OriginEffect;

 private:
  uint64_t _identity;
};

/// A bonus as a designer writes it.
struct StatModifierData {
  cinder::StatType StatType = cinder::StatType::Attack;
  float Value = 0;  // for Percent in percent points: 20 is +20 %
  StatModType ModType = StatModType::Flat;

  void Describe(Fields& fields);
};

/// A number that cards and neighbours can change: (base + flat modifiers) x (1 + percent modifiers).
class Stat {
 public:
  explicit Stat(float baseValue = 0) : _baseValue(baseValue) {}

  float Value() const {
    if (!_cachedValue) _cachedValue = RecalculateValue();
    return *_cachedValue;
  }
  float BaseValue() const { return _baseValue; }
  void SetBaseValue(float value);

  void AddModifier(const StatModifier& modifier);
  /// Takes off one occurrence of that very modifier, if it is there.
  void RemoveModifier(const StatModifier& modifier);
  void ClearModifiers();
  bool HasModifierWithOrigin(CardEffectType origin) const;

 private:
  float RecalculateValue() const;

  float _baseValue;
  std::vector<StatModifier> _modifiers;
  mutable std::optional<float> _cachedValue;  // empty after a change
};

/// The stats of one holder. Entries are never removed, so references to them stay good.
using StatMap = std::map<StatType, Stat>;

/// Anything that has stats.
class IStatHolder {
 public:
  virtual ~IStatHolder() = default;
  virtual StatMap& Stats() = 0;

  /// Null for a kind that this holder lacks.
  Stat* FindStat(StatType type);
};

/// An item that lends the train one of its stats.
class IStatBonusProvider {
 public:
  virtual ~IStatBonusProvider() = default;
  virtual StatModifierData GetStatModifierData() const = 0;
};

namespace StatHelper {

/// A designer's number as a modifier holds it: percent points become a fraction.
inline float CalculateEffectiveModifierValue(float rawValue, StatModType modType) {
  return modType == StatModType::Percent ? rawValue / 100 : rawValue;
}

}  // namespace StatHelper

}  // namespace cinder
