/*
 * Adds the item types, their configuration and the progression types to the type registry that the
 * caller passes in, all in one call.
 */
#include "game/items/register.h"

#include "engine/content/type_registry.h"
#include "game/items/item.h"
#include "game/items/item_config_group.h"
#include "game/items/progression/equipment_progression_system.h"

namespace cinder {

void RegisterItems(TypeRegistry& types) {
  types.Add<Item, ItemShape, ItemData, ItemConfig, ItemConfigGroup, ItemProgress, ItemUpgradePriceTable,
            EquipmentProgressionSystem>();
}

}  // namespace cinder
