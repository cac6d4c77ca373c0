/*
 * Fills a card view from its config and can then turn it into a locked one. Setup writes the plain
 * description and clears the grey state, so SetLocked has to come after it. Parts that are not
 * required are skipped where a view has none.
 */
#include "game/cards/views/card_ui.h"

#include "engine/content/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/core/widgets/gray_scale_toggle.h"
#include "game/core/widgets/rich_text.h"

namespace cinder {

void CardUI::Describe(Fields& fields) {
  fields.Required("cardIconDisplay", cardIconDisplay);
  fields("nameText", nameText);
  fields.Required("descriptionText", descriptionText);
  fields("actionButton", actionButton);
  fields("iconLibrary", iconLibrary);
  fields("actionGrayToggle", actionGrayToggle);
  fields("iconGrayToggle", iconGrayToggle);
  fields("frameGrayToggle", frameGrayToggle);
}

void CardUI::Setup(const CardConfig& card, bool activateButton, bool ignoreRarityBackground) {
  // Passing no library makes the icon display leave its frame alone, which is how the rarity
  // background is ignored.
  cardIconDisplay->Setup(card, ignoreRarityBackground ? nullptr : iconLibrary);
  if (nameText) nameText->SetText(card.DisplayName());
  descriptionText->SetText(card.Description());
  if (actionButton) actionButton->SetEnabled(activateButton);
  SetGray(false);
}

void CardUI::SetLocked(int requiredLevel, std::string_view baseDescription, Color lockedColor) {
  if (actionButton) actionButton->SetInteractable(false);
  // For level 5 and the description "More damage" this gives "Lv.5 More damage", with just the
  // level part coloured.
  descriptionText->SetText(
      fmt::format("{} {}", Colored(fmt::format("Lv.{}", requiredLevel), lockedColor), baseDescription));
  SetGray(true);
}

void CardUI::SetGray(bool gray) const {
  for (GrayScaleToggle* toggle : {actionGrayToggle, iconGrayToggle, frameGrayToggle}) {
    if (toggle != nullptr) toggle->SetGray(gray);
  }
}

}  // namespace cinder
