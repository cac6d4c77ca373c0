#pragma once

#include <map>

#include "engine/content/asset.h"
#include "game/core/wallet/card_rarity.h"
#include "game/core/wallet/currency_type.h"

namespace cinder {

struct Sprite;

/// The icon of each currency, and of the fragments of each rarity.
class CurrencySpritesData : public Asset {
 public:
  void Describe(Fields& fields) override;

  /// Null, with a warning, where there is none.
  const Sprite* GetSprite(CurrencyType type) const;
  const Sprite* GetFragmentSprite(CardRarity rarity) const;

 private:
  std::map<CurrencyType, const Sprite*> currencySpriteMappings;
  std::map<CardRarity, const Sprite*> fragmentSpriteMappings;
};

}  // namespace cinder
