/*
 * Fills a container with an icon for each added card and remembers the icon's object by card id,
 * so that a single card can be taken out again. While an icon is pressed it calls back to the
 * strip, which shows the description in one shared panel.
 */
#include "game/cards/views/card_collection_display.h"

#include "engine/content/fields.h"
#include "engine/ui/label.h"
#include "game/core/game_logger.h"

namespace cinder {

void CardCollectionDisplay::Describe(Fields& fields) {
  fields.Required("cardsContainer", cardsContainer);
  fields.Required("cardIconPrefab", cardIconPrefab);
  fields("iconLibrary", iconLibrary);
  fields("infoPanel", infoPanel);
  fields("infoText", infoText);
}

void CardCollectionDisplay::AddCard(const CardConfig& card) {
  auto& icon = Instantiate<CardIconDisplayWithDescription>(*cardIconPrefab, cardsContainer);
  icon.Setup(card, iconLibrary);
  // Both pointer handlers use this link unchecked, so it has to be set before the icon can be
  // pressed.
  icon.LinkTo(*this);
  cardIconCache[card.Id()] = icon.GetObject();
}

void CardCollectionDisplay::RemoveCard(const CardConfig& card) {
  // Extracting the entry finds and removes it in one step, so the map keeps no reference to the
  // destroyed icon.
  if (const auto icon = cardIconCache.extract(card.Id())) {
    icon.mapped()->Destroy();
  } else {
    GameLogger::LogWarning("CardCollectionDisplay: UI элемент для карточки с ID {} не найден в кеше.", card.Id());
  }
}

void CardCollectionDisplay::UpdateDisplay(const CardList& cards) {
  // Adds to what is already shown; for a fresh list, ClearDisplay has to come first.
  for (const CardConfig* card : cards) AddCard(*card);
}

void CardCollectionDisplay::ClearDisplay() {
  cardsContainer->DestroyChildren();
  cardIconCache.clear();
  HideCardDescription();
}

void CardCollectionDisplay::ShowCardDescription(std::string_view description) {
  if (!infoPanel || !infoText) {
    GameLogger::LogWarning("CardCollectionDisplay: Info-панель или текст не назначены.");
    return;
  }
  infoText->SetText(description);
  infoPanel->SetActive(true);
}

void CardCollectionDisplay::HideCardDescription() {
  if (infoPanel) infoPanel->SetActive(false);
}

void CardIconDisplayWithDescription::OnPointerDown(const PointerEvent& /*event*/) {
  _cardCollectionDisplay->ShowCardDescription(Card()->Description());
}

void CardIconDisplayWithDescription::OnPointerUp(const PointerEvent& /*event*/) {
  _cardCollectionDisplay->HideCardDescription();
}

}  // namespace cinder
