#pragma once

#include "engine/content/fields.h"
#include "game/core/wallet/card_rarity.h"

namespace cinder {

class CurrencySpritesData;
class Image;
class ItemProgress;
class Label;
struct Sprite;

/// A reward's tile: an icon and an amount. Fragments lie on their rarity's colour and carry its mark.
class FragmentItemUI : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetData(const Sprite* sprite, int amount);
  void SetData(const ItemProgress& item, int amount);

 private:
  void Show(const Sprite* sprite, int amount);

  Ref<Image> icon;
  Ref<Label> amountText;
  Ref<Image> ground;
  std::map<CardRarity, const Sprite*> rarityGrounds;
  Ref<Image> fragmentMark;
  const CurrencySpritesData* currencySprites = nullptr;
};

}  // namespace cinder
