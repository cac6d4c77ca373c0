/*
 * Sets how many slots the belt starts with, then listens for cards that change that number.
 */
#include "game/garage/belt/belt_slot_stat_holder.h"

#include "game/cards/card_manager.h"

namespace cinder {

void BeltSlotStatHolder::Initialize(int baseSlots) {
  _stats.at(StatType::BeltSlots).SetBaseValue(static_cast<float>(baseSlots));
  CardManager::Instance->RegisterListener(this);
}

}  // namespace cinder
