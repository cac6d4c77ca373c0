#pragma once

#include "game/items/item_type.h"
#include "playtest/look.h"

namespace cinder {

class CardConfig;
class EquipmentProgressionSystem;

// What a careful player makes of things. It goes by what the game's cards and popups would tell him.

/// The running game's collection and loadout.
EquipmentProgressionSystem& Progression();
ItemType TypeOf(const Look::Item& item);
bool IsExpander(const Look::Item& item);
/// Whether dropping one on the other would merge them.
bool AreTwins(const Look::Item& a, const Look::Item& b);

/// What one cell of an item is worth; a new machine gun's is 1.
float WorthPerCell(ItemType type, int mergeLevel = 1);
float Worth(const Look::Item& item);
/// Given the items on the train. A good card for all of them is worth about 1.
float Worth(const CardConfig& card, const Look& look);

}  // namespace cinder
