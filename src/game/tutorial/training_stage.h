#pragma once

#include "engine/base/named_enum.h"

namespace cinder {

/// The lessons of the tutorial. Each value is the number of its bit in the saved mask, so none may ever change.
NAMED_ENUM(TrainingStage, DragToCompartment = 0, RefreshForEquip = 1, CombineItems = 2, ReadyToAttack = 3,
           SelectPerk = 4, FirstVictory = 5, ExpandInventory = 6, UseSilverRefresh = 7, MasterOrganization = 8,
           GarageEquipTip = 9, Chapter2Unlock = 10, OpenEquipMenu = 11, TapItemToUpgrade = 12, TapUpgradeButton = 13,
           PostUpgradeHint = 14, ReadyForBattle2 = 15, WaitForSixPlaced = 20, WaitForBeltEmpty = 21,
           FirstRewardGiven = 22);

}  // namespace cinder
