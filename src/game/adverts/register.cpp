/*
 * Enters `CanvasBottomPaddingAdjuster` in the type registry; `AdsService` instead makes its own
 * object in code.
 */
#include "game/adverts/register.h"

#include "engine/content/type_registry.h"
#include "game/adverts/canvas_bottom_padding_adjuster.h"

namespace cinder {

void RegisterAdverts(TypeRegistry& types) { types.Add<CanvasBottomPaddingAdjuster>(); }

}  // namespace cinder
