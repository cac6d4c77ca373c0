#pragma once

#include "engine/scene/component.h"
#include "game/cards/card_config.h"

namespace cinder {

class Image;

/// The frame of each rarity.
class CardIconLibrary : public Asset {
 public:
  void Describe(Fields& fields) override;
  const Sprite* GetBackgroundByRarity(CardRarity rarity) const;

 private:
  const Sprite* greenBackground = nullptr;
  const Sprite* blueBackground = nullptr;
  const Sprite* purpleBackground = nullptr;
};

/// A card's icon, in the frame of its rarity.
class CardIconDisplay : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Without a library the frame stays as it is.
  void Setup(const CardConfig& card, const CardIconLibrary* library);
  const CardConfig* Card() const { return _card; }

 private:
  Ref<Image> iconImage;
  Ref<Image> rarityFrame;

  const CardConfig* _card = nullptr;
};

}  // namespace cinder
