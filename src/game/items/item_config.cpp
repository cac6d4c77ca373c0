/*
 * Loads one kind of item, checks its templates and looks up the template or sprite for a merge
 * level.
 */
#include "game/items/item_config.h"

#include "engine/content/fields.h"
#include "game/core/game_logger.h"
#include "game/items/item.h"

namespace cinder {

void ItemConfig::Describe(Fields& fields) {
  fields.Required("_itemType", _itemType);
  fields("_displayName", _displayName);
  fields("_spawnChance", _spawnChance);
  fields("_levelPrefabs", _levelPrefabs);
  fields("_levelSprites", _levelSprites);
}

void ItemConfig::Validate() {
  for (int level = 1; level <= MaxLevel(); ++level) {
    const Template* prefab = GetPrefabByLevel(level);
    const Item* item = prefab != nullptr ? prefab->Peek<Item>() : nullptr;
    // Each template must carry an item that points back to this config and whose merge level
    // matches its place in the list, so the second entry must be of level 2. Sprites are not
    // checked here.
    if (item == nullptr || &item->Config() != this || item->MergeLevel() != level) {
      throw ContentError(fmt::format("template {} is not a {} of merge level {}", level, _itemType, level));
    }
  }
}

const Template* ItemConfig::GetPrefabByLevel(int level) const {
  if (level >= 1 && level <= MaxLevel()) return _levelPrefabs[level - 1];
  GameLogger::LogWarning("Недопустимый уровень {} для {}", level, _itemType);
  return nullptr;
}

const Sprite* ItemConfig::GetSpriteByLevel(int level) const {
  // The bound is the sprite list's own length, which may differ from MaxLevel, the number of
  // templates.
  if (level >= 1 && level <= std::ssize(_levelSprites)) return _levelSprites[level - 1];
  GameLogger::LogWarning("Недопустимый уровень {} для спрайта {}", level, _itemType);
  return nullptr;
}

}  // namespace cinder
