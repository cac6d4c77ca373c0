/*
 * Puts a number on items and cards so that they can be compared. An item's worth is that of one
 * cell, made up of role, rarity, upgrades and merge level, times the cells of its shape. A card's
 * worth comes from its effect and rarity, and for a card tied to one kind of item, from how much
 * of the grid's worth that kind makes up, which is summed from the items' own worth.
 */
#include "bot/appraisal.h"

#include "engine/content/content.h"
#include "game/cards/card_config.h"
#include "game/items/item_config_group.h"
#include "game/items/progression/equipment_progression_system.h"

namespace cinder {

namespace {

// The gain for one merge level: at level 3 a cell is worth 1.5 * 1.5 = 2.25 times what it is at
// level 1.
constexpr float MergeGain = 1.5F;

float RarityFactor(CardRarity rarity, float step) { return 1 + step * static_cast<float>(rarity); }

/// How much of the grid's worth lies in items of one kind.
float ShareOfGrid(ItemType type, const Look& look) {
  float all = 0;
  float own = 0;
  for (const Look::Item& item : look.items) {
    // Items that occupy no cells are not on the grid and must not dilute the share.
    if (item.cells.empty()) continue;
    all += Worth(item);
    if (TypeOf(item) == type) own += Worth(item);
  }
  // An empty grid gives 0 here instead of dividing by zero.
  return all > 0 ? own / all : 0;
}

}  // namespace

EquipmentProgressionSystem& Progression() {
  return Content::Load<EquipmentProgressionSystem>("items/equipment/progression");
}

ItemType TypeOf(const Look::Item& item) { return ParseEnum<ItemType>(item.type).value_or(ItemType::None); }

bool IsExpander(const Look::Item& item) { return item.type.starts_with("UnlockSlot"); }

bool AreTwins(const Look::Item& a, const Look::Item& b) {
  // The addresses keep an item from being its own twin, so both references must come from the same
  // Look: a copy of the item would pass as a second one.
  return &a != &b && a.type == b.type && a.level == b.level &&
         a.level < Progression().ConfigGroup().GetMaxLevel(TypeOf(a));
}

float WorthPerCell(ItemType type, int mergeLevel) {
  const ItemProgress& kind = *Progression().GetItemProgress(type);
  const ItemData& data = *kind.BaseData();
  const float role = type == ItemType::MoneyBag ? 0.5F : data.Category() == ItemCategory::Attacking ? 1 : 0.75F;
  // Relative to upgrade level 1, so an item without upgrades gets a factor of 1.
  const float upgrades = data.GetEffectiveValue(kind.UpgradeLevel()) / data.GetEffectiveValue(1);
  return role * RarityFactor(kind.Rarity(), 0.15F) * upgrades * std::pow(MergeGain, static_cast<float>(mergeLevel - 1));
}

float Worth(const Look::Item& item) {
  return WorthPerCell(TypeOf(item), item.level) * static_cast<float>(item.shape.size());
}

float Worth(const CardConfig& card, const Look& look) {
  const bool hitsHarder = card.Modifies(StatType::Attack) || card.Modifies(StatType::AttackSpeed) ||
                          card.CustomEffect() == CardEffectType::WeaponAtk_PerEquipInBag ||
                          card.CustomEffect() == CardEffectType::UpgradeActiveItem;
  const bool bringsItems =
      card.ApplyOnce() || card.Modifies(StatType::BeltSlots) || card.Modifies(StatType::MissionReward);
  float use = hitsHarder ? 1 : bringsItems ? 0.8F : 0.5F;
  // A card for one kind is some three times as strong as one for all.
  if (card.Category() == CardCategory::ItemSpecific) use = 3 * ShareOfGrid(card.TargetItemType(), look);
  // An item-specific card whose kind makes up half the grid's worth, with a rarity value of 1,
  // comes to 1.5 * 1.4 = 2.1. If its kind is not on the grid it is worth 0, whatever its rarity.
  return use * RarityFactor(card.Rarity(), 0.4F);
}

}  // namespace cinder
