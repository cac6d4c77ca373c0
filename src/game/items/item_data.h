#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/named_enum.h"
#include "engine/content/asset.h"
#include "engine/render/sprite.h"

namespace cinder {

NAMED_ENUM(ItemCategory, Attacking, Defensive);
NAMED_ENUM(AttackMechanic, Self, Ammo, Piercing, Explode, Chain);
NAMED_ENUM(ElementType, None, Elemental);
NAMED_ENUM(RegenType, None, HP, Armor, HPPercent, Both);

/// The smallest box around a shape's offsets, in cells.
struct ShapeBounds {
  Vec2i min{0};
  Vec2i max{0};

  int Width() const { return max.x - min.x + 1; }
  int Height() const { return max.y - min.y + 1; }
  /// Where the item's object stands, counted from its anchor cell.
  Vec2 Centre() const { return Vec2(min + max) / 2.F; }
};

/// The cells that an item covers.
class ItemShape : public Asset {
 public:
  void Describe(Fields& fields) override;

  /// From the anchor cell: x counts columns, y rows.
  std::span<const Vec2i> Offsets() const { return _offsets; }
  const Sprite* ShapeIcon() const { return _shapeIcon; }

 private:
  std::vector<Vec2i> _offsets;
  const Sprite* _shapeIcon = nullptr;
};

/// The numbers of one kind of item at one merge level.
class ItemData : public Asset {
 public:
  void Describe(Fields& fields) override;

  int MergeLevel() const { return _mergeLevel; }
  const ItemShape* Shape() const { return _itemShape; }
  std::span<const Vec2i> ShapeOffsets() const;
  ShapeBounds GetBoundingBox() const;

  ItemCategory Category() const { return _category; }
  AttackMechanic GetAttackMechanic() const { return _attackMechanic; }
  ElementType GetElementType() const { return _elementType; }
  RegenType GetRegenType() const { return _regenType; }
  const std::string& RegenLabel() const { return regenLabel; }

  Seconds BaseCooldown() const { return _baseCooldown; }
  float BaseValue() const { return _baseValue; }
  float ValueGrowthPerLevel() const { return _valueGrowthPerLevel; }
  float BaseRange() const { return _baseRange; }
  float BaseRegen() const { return _baseRegen; }
  float RegenGrowthPerLevel() const { return _regenGrowthPerLevel; }

  float GetMergeMultiplier() const;
  float GetEffectiveValue(int upgradeLevel) const;
  float GetEffectiveRegen(int upgradeLevel) const;
  float GetNextLevelIncrease() const { return _valueGrowthPerLevel; }
  float GetNextLevelRegenIncrease() const { return _regenGrowthPerLevel; }

 private:
  int _mergeLevel = 0;  // counted from 1
  const ItemShape* _itemShape = nullptr;
  ItemCategory _category = ItemCategory::Attacking;
  AttackMechanic _attackMechanic = AttackMechanic::Self;
  ElementType _elementType = ElementType::None;
  RegenType _regenType = RegenType::None;
  std::string regenLabel = "Regen";
  Seconds _baseCooldown = 1;
  float _baseValue = 20;           // damage, bonus or amount, at upgrade level 1 and merge level 1
  float _valueGrowthPerLevel = 2;  // for each upgrade level
  float _baseRange = 10;           // world units
  float _baseRegen = 4;
  float _regenGrowthPerLevel = 1;
};

}  // namespace cinder
