/*
 * Shows a card's sprite inside the background for its rarity. The library maps a rarity to a
 * sprite, and the display asks it during Setup.
 */
#include "game/cards/views/card_icon_display.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "game/core/game_logger.h"

namespace cinder {

void CardIconLibrary::Describe(Fields& fields) {
  fields.Required("greenBackground", greenBackground);
  fields.Required("blueBackground", blueBackground);
  fields.Required("purpleBackground", purpleBackground);
}

const Sprite* CardIconLibrary::GetBackgroundByRarity(CardRarity rarity) const {
  switch (rarity) {
    case CardRarity::Green: return greenBackground;
    case CardRarity::Blue: return blueBackground;
    case CardRarity::Purple: return purpleBackground;
  }
  // Reached only by a value outside the three cases above; green then stands in, so the frame
  // still gets a background.
  GameLogger::Log("CardIconLibrary.GetBackgroundByRarity.rarity: {} нет такого заднего фона", rarity);
  return greenBackground;
}

void CardIconDisplay::Describe(Fields& fields) {
  fields("iconImage", iconImage);
  fields("rarityFrame", rarityFrame);
}

void CardIconDisplay::Setup(const CardConfig& card, const CardIconLibrary* library) {
  // Keeps a pointer and no copy, so the config has to outlive its use through Card().
  _card = &card;
  if (iconImage) iconImage->SetSprite(card.Icon());
  if (rarityFrame && library != nullptr) rarityFrame->SetSprite(library->GetBackgroundByRarity(card.Rarity()));
}

}  // namespace cinder
