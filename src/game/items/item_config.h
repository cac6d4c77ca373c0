#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/sprite.h"
#include "game/items/item_type.h"

namespace cinder {

class Template;

/// One kind of item: its name, and its template and picture at each merge level.
class ItemConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  ItemType Type() const { return _itemType; }
  std::string DisplayName() const { return _displayName.empty() ? NameOf(_itemType) : _displayName; }
  /// How likely the kind is to take part in a draw for the belt.
  float SpawnChance() const { return std::clamp(_spawnChance, 0.F, 1.F); }
  const std::vector<const Template*>& LevelPrefabs() const { return _levelPrefabs; }
  int MaxLevel() const { return static_cast<int>(_levelPrefabs.size()); }

  /// These warn and give null for a level that the kind does not have.
  const Template* GetPrefabByLevel(int level) const;
  const Sprite* GetSpriteByLevel(int level) const;

 private:
  ItemType _itemType = ItemType::Toolbox;
  std::string _displayName;
  float _spawnChance = 1;
  std::vector<const Template*> _levelPrefabs;  // from merge level 1 up
  std::vector<const Sprite*> _levelSprites;
};

}  // namespace cinder
