/*
 * Fills the popup from a garage item in a single pass when it opens. The popup itself keeps no
 * reference to the item and subscribes to none of its changes, so it shows the item as it was
 * then.
 */
#include "game/equipment/popups/garage_item_details_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/equipment/popups/item_stats_display.h"
#include "game/items/item.h"

namespace cinder {

void GarageItemDetailsPopup::Describe(Fields& fields) {
  IPopup::Describe(fields);
  fields.Required("itemIcon", itemIcon);
  fields.Required("levelText", levelText);
  fields.Required("nameText", nameText);
  fields.Required("statsDisplay", statsDisplay);
  fields.Required("closeButton", closeButton);
}

void GarageItemDetailsPopup::Initialize(const Item& item) {
  // Icon and caption both follow the merge level, so they agree: a merge level of 3 picks that
  // level's sprite and reads "Lv. 3".
  itemIcon->SetSprite(item.Config().GetSpriteByLevel(item.MergeLevel()));
  levelText->SetText(fmt::format("Lv. {}", item.MergeLevel()));
  nameText->SetText(item.Config().DisplayName());
  statsDisplay->UpdateStatsForGarage(item);
  CloseOn(*closeButton);
}

}  // namespace cinder
