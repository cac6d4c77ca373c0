/*
 * Loads item shapes and per-level numbers, and works out from them an item's bounding box and its
 * effective value and regen.
 */
#include "game/items/item_data.h"

#include "engine/content/fields.h"

namespace cinder {
namespace {

constexpr float GainPerMerge = 1.5F;

}  // namespace

void ItemShape::Describe(Fields& fields) {
  fields("_offsets", _offsets);
  fields("_shapeIcon", _shapeIcon);
}

void ItemData::Describe(Fields& fields) {
  fields("_mergeLevel", _mergeLevel);
  fields("_itemShape", _itemShape);
  fields("_category", _category);
  fields("_attackMechanic", _attackMechanic);
  fields("_elementType", _elementType);
  fields("_regenType", _regenType);
  fields("regenLabel", regenLabel);
  fields("_baseCooldown", _baseCooldown);
  fields("_baseValue", _baseValue);
  fields("_valueGrowthPerLevel", _valueGrowthPerLevel);
  fields("_baseRange", _baseRange);
  fields("_baseRegen", _baseRegen);
  fields("_regenGrowthPerLevel", _regenGrowthPerLevel);
}

std::span<const Vec2i> ItemData::ShapeOffsets() const {
  return _itemShape != nullptr ? _itemShape->Offsets() : std::span<const Vec2i>();
}

ShapeBounds ItemData::GetBoundingBox() const {
  const auto offsets = ShapeOffsets();
  if (offsets.empty()) return {};
  // Starting from the first offset instead of zero keeps the box tight when the shape does not
  // cover its anchor cell. Offsets (1,0) and (2,0) give a width of 2, a height of 1 and a centre
  // of (1.5, 0).
  ShapeBounds bounds{offsets[0], offsets[0]};
  for (const Vec2i offset : offsets) bounds = {glm::min(bounds.min, offset), glm::max(bounds.max, offset)};
  return bounds;
}

float ItemData::GetMergeMultiplier() const { return std::pow(GainPerMerge, static_cast<float>(_mergeLevel - 1)); }

// Upgrade growth is added before the merge factor, so merging multiplies it too. With base 20 and
// growth 2, upgrade level 3 at merge level 2 gives (20 + 4) * 1.5 = 36.
float ItemData::GetEffectiveValue(int upgradeLevel) const {
  return (_baseValue + _valueGrowthPerLevel * static_cast<float>(upgradeLevel - 1)) * GetMergeMultiplier();
}

float ItemData::GetEffectiveRegen(int upgradeLevel) const {
  return (_baseRegen + _regenGrowthPerLevel * static_cast<float>(upgradeLevel - 1)) * GetMergeMultiplier();
}

}  // namespace cinder
