#pragma once

#include "engine/base/named_enum.h"
#include "game/core/wallet/card_rarity.h"

namespace cinder {

/// The kinds of item, then the expanders. Save files hold both the names and the numbers, so neither may change.
NAMED_ENUM(ItemType, Toolbox = 0, MachineGun = 1, GrenadeLauncher = 2, Oil = 3, Flamethrower = 4, MoneyBag = 5,
           Infantry = 6, Pitcher = 7, Cannon = 8, NitroMed = 9, Laser = 10, ReactoPulse = 11, BoltLacer = 12,
           UnlockSlotOne = 100, UnlockSlotTwoHorizontal = 101, UnlockSlotTwoVertical = 102,
           UnlockSlotThreeVertical = 103, UnlockSlotThreeAngleRight = 104, UnlockSlotThreeAngleLeft = 105, None = 404);

}  // namespace cinder
