/*
 * Finds the sprite for a currency or for the fragments of a rarity, in two maps filled from
 * content. A key without an entry logs a warning and gives null, which callers have to expect.
 */
#include "game/core/wallet/currency_sprites_data.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "game/core/game_logger.h"

namespace cinder {

void CurrencySpritesData::Describe(Fields& fields) {
  fields("currencySpriteMappings", currencySpriteMappings);
  fields("fragmentSpriteMappings", fragmentSpriteMappings);
}

const Sprite* CurrencySpritesData::GetSprite(CurrencyType type) const {
  // An entry that holds null is returned as it is, without the warning.
  if (currencySpriteMappings.contains(type)) return currencySpriteMappings.at(type);
  GameLogger::LogWarning("Спрайт для валюты {} не найден в CurrencySpritesData.", type);
  return nullptr;
}

const Sprite* CurrencySpritesData::GetFragmentSprite(CardRarity rarity) const {
  if (fragmentSpriteMappings.contains(rarity)) return fragmentSpriteMappings.at(rarity);
  GameLogger::LogWarning("No fragment-sprite for rarity {}", rarity);
  return nullptr;
}

}  // namespace cinder
