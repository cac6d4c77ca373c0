#pragma once

#include "engine/base/named_enum.h"

namespace cinder {

/// The rarity of a card, of an item and of that item's fragments.
NAMED_ENUM(CardRarity, Green, Blue, Purple);

}  // namespace cinder
