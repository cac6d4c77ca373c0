/*
 * Reads an item object's links to its config, data and progress, and refuses combinations that do
 * not fit.
 */
#include "game/items/item.h"

#include "engine/content/fields.h"

namespace cinder {

void Item::Describe(Fields& fields) {
  fields.Required("config", config);
  fields.Required("data", data);
  fields.Required("progress", progress);
}

void Item::Validate() {
  if (config->Type() != progress->Type()) throw ContentError("config and progress are of different item types");
  // ShapeOffsets is also empty when the data has no shape.
  if (data->ShapeOffsets().empty()) throw ContentError("the item covers no cell");
}

}  // namespace cinder
