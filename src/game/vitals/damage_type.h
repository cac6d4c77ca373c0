#pragma once

#include "engine/base/named_enum.h"

namespace cinder {

/// What kind of hit it was. `Fire` chars the dead; `Train` is a ram, and shows no number.
NAMED_ENUM(DamageType, Normal, Fire, Train, Explosive);

}  // namespace cinder
