/*
 * Puts the garage's scene and content types into a type registry with one call to RegisterGarage,
 * grouped into inventory and dragging, grid, belt, and item behaviour.
 */
#include "game/garage/register.h"

#include "engine/content/type_registry.h"
#include "game/garage/behaviour/active_item_system.h"
#include "game/garage/behaviour/passive_items.h"
#include "game/garage/behaviour/upgrade_active_item_listener.h"
#include "game/garage/belt/belt_slot_stat_holder.h"
#include "game/garage/belt/conveyor.h"
#include "game/garage/belt/tutorial_belt_config.h"
#include "game/garage/grid/inventory_visual_manager.h"
#include "game/garage/inventory_system.h"

namespace cinder {

void RegisterGarage(TypeRegistry& types) {
  // A new garage type has to be named in one of these calls, with its header included above, or
  // this function leaves it unregistered.
  types.Add<InventorySystem, InventoryItemTracker, DragAndDropController, DragItem, DragExpander>();
  types.Add<InventoryGridSystem, InventoryCellSystem, CellVisualData, InventoryVisualManager, InventoryFrame,
            ConcaveEdgeColliderGenerator>();
  types.Add<ItemBeltController, BeltSlotStatHolder, TutorialBeltConfig, Conveyor>();
  types.Add<ActiveItemSystem, MoneyBagItem, UpgradeActiveItemListener>();
}

}  // namespace cinder
