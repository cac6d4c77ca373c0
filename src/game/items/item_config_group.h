#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/items/item_config.h"

namespace cinder {

/// Every kind of item, and the dice that choose among them for the belt. A draw gives null if it finds nothing.
class ItemConfigGroup : public Asset {
 public:
  using Configs = std::vector<const ItemConfig*>;

  void Describe(Fields& fields) override;
  void Validate() override;
  void Initialize();

  /// Null for a kind that is not registered.
  const ItemConfig* GetTypeData(ItemType type) const;
  const ItemConfig* GetItemData(ItemType type) const { return GetTypeData(type); }
  int GetMaxLevel(ItemType type) const;
  /// At the nearest level that the kind has.
  const Template* GetPrefab(ItemType type, int level) const;

  /// Limits the draws to these kinds, the expanders and the others.
  void SetCustomItemTypes(Configs configs);
  void ResetCustomItemTypes();
  const Configs& ActiveItemTypes() const { return _customItemTypes ? *_customItemTypes : _allItemTypes; }

  /// The belt's ordinary draw, by spawn chances and level weights.
  const Template* GetRandomItemFromCustom() const;
  const Template* GetRandomWeaponCustom() const;
  /// Prefers the kinds that reach the level.
  const Template* GetRandomItemAtLevel(int level) const;
  const Template* GetRandomDoubleSlot() const;
  const Template* GetRandomUnlockSlot() const { return TryGetRandomItem(_unlockSlots); }

 private:
  const Template* TryGetRandomItem(const Configs& source) const;
  int CalculateRandomLevel(int maxLevel) const;

  Configs _tools;
  Configs _weapons;
  Configs _unlockSlots;
  Configs _others;
  std::vector<float> _levelChances{1, 0.15F, 0.02F};  // weights, from merge level 1 up

  std::map<ItemType, const ItemConfig*> _typeCache;
  Configs _allItemTypes;
  std::optional<Configs> _customItemTypes;
  Configs _customWeapons;
};

}  // namespace cinder
