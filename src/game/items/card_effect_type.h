#pragma once

#include "engine/base/named_enum.h"

namespace cinder {

/// What a perk card does beyond changing stats. It also tags the stat modifiers that such an effect places.
NAMED_ENUM(CardEffectType, None, MG_ContinuousFire, Flamer_TripleShot, Infantry_Bounce, Infantry_DoubleShot,
           Rocket_GuaranteedCriticalHit, Rocket_ReduceCriticalThreshold, Pitcher_ConditionalDouble,
           Pitcher_BounceIncrease, Pitcher_DoubleShot, Cannon_SequentialShot, Toolbox_Adjacent20, Toolbox_Adjacent30,
           FuelJug_Adjacent20, FuelJug_Adjacent30, SilverCoin_Instant10, SilverCoin_Instant20, SilverCoin_Instant30,
           BossDamage25, BossDamage50, BossDamage100, UpgradeActiveItem, NitroMed_FirstAidConditionalRegen,
           NitroMed_FirstAidBoost, LaserTurret_ReducedTickInterval, LaserTurret_ExtendedLength, LaserTurret_WiderSweep,
           WeaponAtk_PerEquipInBag, Reactopulse_SimultaneousRegen, BoltLancer_QuickFuse, BoltLancer_DeadlyBlast);

}  // namespace cinder
