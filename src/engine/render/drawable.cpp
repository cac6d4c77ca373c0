/*
 * Lists the content fields of sorted and drawable components, the derived class adding its own
 * after its base's.
 */
#include "engine/render/drawable.h"

#include "engine/content/fields.h"

namespace cinder {

void Sorted::Describe(Fields& fields) { fields("sortingOrder", sortingOrder); }

void Drawable::Describe(Fields& fields) {
  Sorted::Describe(fields);
  fields("color", color);
  fields("material", material);
}

}  // namespace cinder
