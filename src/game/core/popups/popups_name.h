#pragma once

#include "engine/base/named_enum.h"

namespace cinder {

/// Every kind of popup.
NAMED_ENUM(PopupsName, ItemDetails, CardReward, GarageItemDetails, SecondChance, Lose, Win, RaidStateLoader, BossHealth,
           MissionStart, StageClear, YourTutorialPopup, ChestReward, Settings, Message, ChestInfo, InsufficientRaidCoin,
           RaidPause, RateUs, InterstitialCoffeeBreak, OfferNoAds, OfferCloneNoAds, OfferFullNoAds, OfferVip,
           AdSlotUnlock);

/// The two popup layers. `DEFAULT` shows one popup at a time and one of each kind; `INTERACT` shows all it is given.
NAMED_ENUM(CanvasParentName, DEFAULT, INTERACT);

}  // namespace cinder
