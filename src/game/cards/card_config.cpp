/*
 * Reads a perk card's fields from content and refuses a card whose fields contradict each other or
 * leave it without effect. The checks throw `ContentError` at the first rule broken, so one run
 * reports one fault per card.
 */
#include "game/cards/card_config.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace cinder {

void CardConfig::Describe(Fields& fields) {
  fields.Required("id", id);
  fields("displayName", displayName);
  fields("description", description);
  fields("icon", icon);
  fields("rarity", rarity);
  fields("category", category);
  fields("targetItemType", targetItemType);
  fields("requiredItemLevel", requiredItemLevel);
  fields("statModifiers", statModifiers);
  fields("customEffect", customEffect);
  fields("applyOnce", applyOnce);
}

void CardConfig::Validate() {
  using enum CardEffectType;
  // Checked in both directions: `UpgradeActiveItem` without `applyOnce` is refused, and so is
  // `None` with it. A new one-off effect has to join this list, or its cards fail to validate.
  const bool isOneOff = customEffect == SilverCoin_Instant10 || customEffect == SilverCoin_Instant20 ||
                        customEffect == SilverCoin_Instant30 || customEffect == UpgradeActiveItem;
  if (isOneOff != applyOnce) throw ContentError("applyOnce is for exactly the cards with a one-off effect");
  // Either a custom effect or one modifier is enough.
  if (customEffect == None && statModifiers.empty()) throw ContentError("the card does nothing");
  if (displayName.empty() || description.empty() || icon == nullptr) {
    throw ContentError("a card needs a name, a description and an icon");
  }
}

bool CardConfig::Modifies(StatType stat) const {
  return std::ranges::any_of(statModifiers, [stat](const StatModifierData& data) { return data.StatType == stat; });
}

}  // namespace cinder
