#pragma once

#include <string_view>

#include "game/cards/views/card_icon_display.h"

namespace cinder {

class Button;
class GrayScaleToggle;
class Label;

/// One card with its description, as the level-up offer and an item's details show it.
class CardUI : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const CardConfig& card, bool activateButton = true, bool ignoreRarityBackground = false);
  /// Greys the card, and puts the item level that it needs in front of its description.
  void SetLocked(int requiredLevel, std::string_view baseDescription, Color lockedColor);

  const CardConfig* Card() const { return cardIconDisplay->Card(); }
  /// Null for a view without one.
  Button* ActionButton() const { return actionButton; }

 private:
  void SetGray(bool gray) const;

  Ref<CardIconDisplay> cardIconDisplay;
  Ref<Label> nameText;
  Ref<Label> descriptionText;
  Ref<Button> actionButton;
  const CardIconLibrary* iconLibrary = nullptr;
  Ref<GrayScaleToggle> actionGrayToggle;
  Ref<GrayScaleToggle> iconGrayToggle;
  Ref<GrayScaleToggle> frameGrayToggle;
};

}  // namespace cinder
