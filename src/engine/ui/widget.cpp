/*
 * Gives `Fields` a graphic's colour and touch flag by name.
 */
#include "engine/ui/widget.h"

#include "engine/content/fields.h"

namespace cinder {

void Graphic::Describe(Fields& fields) {
  fields("color", color);
  fields("raycastTarget", raycastTarget);
}

}  // namespace cinder
