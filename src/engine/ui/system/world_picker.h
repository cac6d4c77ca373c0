#pragma once

#include "engine/ui/system/pointer_router.h"

namespace cinder {

/// Of the colliders under a screen point that belong to a `PointerHandler`, the one that is drawn on top.
Hit PickInWorld(Vec2 screenPoint, const Object* ignored);

}  // namespace cinder
