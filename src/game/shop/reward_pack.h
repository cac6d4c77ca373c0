#pragma once

#include "game/rewards/reward.h"

// The chest-reward popup, as the shop's chests and the idle pack use it.
namespace cinder {

/// False while the popup of an earlier pack is still open.
bool CanOpenPack();

/// Shows the rewards, which are the player's from now on. False if the popup did not open; then nothing is given, so
/// call this before taking any payment.
bool OpenPack(const Rewards& rewards, EquipmentProgressionSystem& equipment);

}  // namespace cinder
