/*
 * Names each member of an item's record for Fields; one left out here would not be passed on.
 */
#include "game/garage/inventory_item_save_data.h"

#include "engine/content/fields.h"

namespace cinder {

void InventoryItemSaveData::Describe(Fields& fields) {
  fields("itemType", itemType);
  fields("mergeLevel", mergeLevel);
  fields("position", position);
  fields("uniqueID", uniqueID);
  fields("adLocked", adLocked);
}

}  // namespace cinder
