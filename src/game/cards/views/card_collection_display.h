#pragma once

#include <map>
#include <string>

#include "engine/ui/pointer.h"
#include "game/cards/views/card_icon_display.h"

namespace cinder {

class Label;
class Template;

/// The strip of the cards owned in this raid.
class CardCollectionDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override { HideCardDescription(); }

  void AddCard(const CardConfig& card);
  void RemoveCard(const CardConfig& card);
  /// Adds each of the cards.
  void UpdateDisplay(const CardList& cards);
  void ClearDisplay();

  void ShowCardDescription(std::string_view description);
  void HideCardDescription();

 private:
  Ref<Object> cardsContainer;
  const Template* cardIconPrefab = nullptr;
  const CardIconLibrary* iconLibrary = nullptr;
  Ref<Object> infoPanel;
  Ref<Label> infoText;

  std::map<std::string, Ref<Object>> cardIconCache;  // by card id
};

/// An icon of the strip. It shows its card's description for as long as a finger is on it.
class CardIconDisplayWithDescription : public CardIconDisplay, public PointerHandler {
 public:
  void LinkTo(CardCollectionDisplay& strip) { _cardCollectionDisplay = strip; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  Ref<CardCollectionDisplay> _cardCollectionDisplay;
};

}  // namespace cinder
