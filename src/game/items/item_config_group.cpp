/*
 * Gathers the item kinds and draws random templates from them. Initialize merges the four
 * configured lists into _allItemTypes and a cache by type, which the lookups read, so it has to
 * run before them. SetCustomItemTypes narrows the general and weapon draws until
 * ResetCustomItemTypes, while the slot draws keep to _unlockSlots. Draws without a fixed level end
 * in TryGetRandomItem, which picks a kind and then rolls its merge level.
 */
#include "game/items/item_config_group.h"

#include <numeric>

#include "engine/content/fields.h"
#include "game/core/game_logger.h"

namespace cinder {
namespace {

using Configs = ItemConfigGroup::Configs;

template <class Test>
Configs Matching(const Configs& source, Test test) {
  Configs matches;
  for (const ItemConfig* config : source) {
    if (test(*config)) matches.push_back(config);
  }
  return matches;
}

/// Those that survive a roll against their spawn chance.
Configs GetFilteredTypes(const Configs& source) {
  return Matching(source, [](const ItemConfig& config) { return Random::Game().Chance(config.SpawnChance()); });
}

bool Contains(const Configs& configs, const ItemConfig* config) {
  return std::ranges::find(configs, config) != configs.end();
}

// The inner max keeps the upper bound at 1 or more, as std::clamp requires. With three templates,
// level 7 becomes 3 and level 0 becomes 1; a kind with no templates gives null and a warning.
const Template* PrefabNearestTo(const ItemConfig& config, int level) {
  return config.GetPrefabByLevel(std::clamp(level, 1, std::max(1, config.MaxLevel())));
}

}  // namespace

void ItemConfigGroup::Describe(Fields& fields) {
  fields("_tools", _tools);
  fields("_weapons", _weapons);
  fields("_unlockSlots", _unlockSlots);
  fields("_others", _others);
  fields("_levelChances", _levelChances);
}

void ItemConfigGroup::Validate() {
  Initialize();
  // _allItemTypes holds each config once and the cache one entry per type, so the sizes differ
  // when two configs share a type. One config placed in two lists passes.
  if (_typeCache.size() != _allItemTypes.size()) throw ContentError("two configs name the same item type");
}

void ItemConfigGroup::Initialize() {
  _typeCache.clear();
  _allItemTypes.clear();
  for (const Configs* list : {&_tools, &_weapons, &_unlockSlots, &_others}) {
    for (const ItemConfig* config : *list) {
      if (Contains(_allItemTypes, config)) continue;
      _allItemTypes.push_back(config);
      _typeCache[config->Type()] = config;
    }
  }
}

const ItemConfig* ItemConfigGroup::GetTypeData(ItemType type) const {
  const auto found = _typeCache.find(type);
  return found != _typeCache.end() ? found->second : nullptr;
}

int ItemConfigGroup::GetMaxLevel(ItemType type) const {
  const ItemConfig* config = GetTypeData(type);
  return config != nullptr ? std::max(1, config->MaxLevel()) : 1;
}

const Template* ItemConfigGroup::GetPrefab(ItemType type, int level) const {
  const ItemConfig* config = GetTypeData(type);
  return config != nullptr ? PrefabNearestTo(*config, level) : nullptr;
}

void ItemConfigGroup::SetCustomItemTypes(Configs configs) {
  configs.insert(configs.end(), _unlockSlots.begin(), _unlockSlots.end());
  configs.insert(configs.end(), _others.begin(), _others.end());
  _customWeapons.clear();
  for (const ItemConfig* config : configs) {
    // A weapon given twice is kept once. If none is given, GetRandomWeaponCustom falls back to all
    // of _weapons.
    if (Contains(_weapons, config) && !Contains(_customWeapons, config)) _customWeapons.push_back(config);
  }
  _customItemTypes = std::move(configs);
}

void ItemConfigGroup::ResetCustomItemTypes() {
  _customItemTypes.reset();
  _customWeapons.clear();
}

const Template* ItemConfigGroup::GetRandomItemFromCustom() const {
  // Each kind first rolls against its own spawn chance, then one survivor is picked. If none
  // survives, the pick is made from the whole active list, so bad rolls alone do not leave the
  // belt without an item.
  const Configs survivors = GetFilteredTypes(ActiveItemTypes());
  if (!survivors.empty()) return TryGetRandomItem(survivors);
  GameLogger::LogWarning(
      "ItemConfigGroup: Нет доступных предметов после фильтрации ActiveItemTypes, используется полный список.");
  return TryGetRandomItem(ActiveItemTypes());
}

const Template* ItemConfigGroup::GetRandomWeaponCustom() const {
  return TryGetRandomItem(_customWeapons.empty() ? _weapons : _customWeapons);
}

const Template* ItemConfigGroup::GetRandomItemAtLevel(int level) const {
  const Configs& source = ActiveItemTypes().empty() ? _allItemTypes : ActiveItemTypes();
  if (source.empty()) return nullptr;
  // Spawn chances play no part here. If no kind reaches the level, one is picked from the whole
  // source and given at its highest level.
  const Configs reaching = Matching(source, [level](const ItemConfig& config) { return config.MaxLevel() >= level; });
  return PrefabNearestTo(*Random::Game().Pick(reaching.empty() ? source : reaching), level);
}

const Template* ItemConfigGroup::GetRandomDoubleSlot() const {
  const Configs doubles = Matching(_unlockSlots, [](const ItemConfig& config) {
    return config.Type() == ItemType::UnlockSlotTwoHorizontal || config.Type() == ItemType::UnlockSlotTwoVertical;
  });
  if (!doubles.empty()) return Random::Game().Pick(doubles)->GetPrefabByLevel(1);
  GameLogger::LogWarning("ItemConfigGroup: нет двойных слотов в _unlockSlots");
  return GetRandomUnlockSlot();
}

const Template* ItemConfigGroup::TryGetRandomItem(const Configs& source) const {
  if (source.empty()) {
    GameLogger::LogError("ItemConfigGroup: Список source пуст, невозможно сгенерировать предмет.");
    return nullptr;
  }
  const ItemConfig& config = *Random::Game().Pick(source);
  return config.GetPrefabByLevel(CalculateRandomLevel(config.MaxLevel()));
}

// Levels that the kind lacks take no share of the roll. With weights 1, 0.15 and 0.02 and three
// levels the total is 1.17: a roll of 0.9 gives level 1, and 1.1 gives level 2 because the running
// sum reaches 1.15.
int ItemConfigGroup::CalculateRandomLevel(int maxLevel) const {
  const int levels = std::min(std::max(1, maxLevel), static_cast<int>(_levelChances.size()));
  const float total = std::accumulate(_levelChances.begin(), _levelChances.begin() + levels, 0.F);
  const float roll = Random::Game().Range(0.F, total);
  float reached = 0;
  for (int level = 1; level <= levels; ++level) {
    reached += _levelChances[level - 1];
    if (reached >= roll) return level;
  }
  return 1;
}

}  // namespace cinder
