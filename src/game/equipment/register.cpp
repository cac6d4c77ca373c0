/*
 * Registers the component types of the equipment screen and its popups with the given registry.
 */
#include "game/equipment/register.h"

#include "engine/content/type_registry.h"
#include "game/equipment/ad_slot_overlay.h"
#include "game/equipment/draggable_card.h"
#include "game/equipment/equipment_ui.h"
#include "game/equipment/popups/ad_slot_unlock_popup.h"
#include "game/equipment/popups/garage_item_details_popup.h"
#include "game/equipment/popups/item_details_popup.h"
#include "game/equipment/popups/item_stats_display.h"
#include "game/equipment/ui_item_refs.h"

namespace cinder {

// Only whole components are listed. A helper such as `ItemStatsDisplay::Row` is described through
// the field of the component that holds it.
void RegisterEquipment(TypeRegistry& types) {
  types.Add<EquipmentUI, EquippedSlot, DraggableCard, UIItemRefs, AdSlotOverlay>();
  types.Add<ItemDetailsPopup, GarageItemDetailsPopup, ItemStatsDisplay, AdSlotUnlockPopup>();
}

}  // namespace cinder
