#pragma once

#include "engine/base/maths.h"
#include "game/items/item_type.h"

namespace cinder {

class Fields;

/// The save record of an item on the grid or the belt, or of an expander that has been used.
struct InventoryItemSaveData {
  ItemType itemType = ItemType::None;
  int mergeLevel = 1;
  Vec2 position{0};  // in the world, as it is when the train stands in the garage
  int uniqueID = 0;  // a restored item gets a new one
  bool adLocked = false;

  void Describe(Fields& fields);
};

}  // namespace cinder
