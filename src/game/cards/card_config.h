#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "game/core/wallet/card_rarity.h"
#include "game/items/item_type.h"
#include "game/items/stat.h"

namespace cinder {

struct Sprite;

/// A `Global` card acts on every listener that can use it, an `ItemSpecific` one on the items of one type.
NAMED_ENUM(CardCategory, Global, ItemSpecific);

/// One perk card: a bonus that lasts until the raid ends.
class CardConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  /// What saves know the card by. Unlike the asset's id, it stays the same when content is moved.
  const std::string& Id() const { return id; }
  const std::string& DisplayName() const { return displayName; }
  const std::string& Description() const { return description; }
  const Sprite* Icon() const { return icon; }
  CardRarity Rarity() const { return rarity; }
  CardCategory Category() const { return category; }
  ItemType TargetItemType() const { return targetItemType; }
  /// The upgrade level that the target item needs before the card is offered.
  int RequiredItemLevel() const { return requiredItemLevel; }
  const std::vector<StatModifierData>& StatModifiers() const { return statModifiers; }
  CardEffectType CustomEffect() const { return customEffect; }
  /// The card acts when it is picked, and is left out whenever the owned cards are applied again.
  bool ApplyOnce() const { return applyOnce; }

  bool Modifies(StatType stat) const;

 private:
  std::string id;
  std::string displayName;
  std::string description;
  const Sprite* icon = nullptr;
  CardRarity rarity = CardRarity::Green;
  CardCategory category = CardCategory::Global;
  ItemType targetItemType = ItemType::Toolbox;
  int requiredItemLevel = 0;
  std::vector<StatModifierData> statModifiers;
  CardEffectType customEffect = CardEffectType::None;
  bool applyOnce = false;
};

using CardList = std::vector<const CardConfig*>;

}  // namespace cinder
