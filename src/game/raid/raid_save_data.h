#pragma once

#include "engine/content/fields.h"
#include "game/garage/inventory_item_save_data.h"
#include "game/items/raid_context.h"

namespace cinder {

/// The save record of a running raid. Its chapter is the one selected on the map.
struct RaidSaveData {
  bool saved = false;  // false stands for no raid
  RaidPhase raidPhase = RaidPhase::Garage;
  float playerHealth = 0;
  float playerHealthOwed = 0;  // so that support items lifted at low health give nothing back after a restart
  int playerLevel = 1;
  float playerCurrentXP = 0;
  float xpForNextLevel = 0;
  int raidCurrency = 0;
  std::vector<std::string> ownedCardIDs;
  std::vector<InventoryItemSaveData> inventorySaveDataList;  // items and used expanders
  std::vector<InventoryItemSaveData> beltSaveDataList;
  int beltTutorialOffset = 0;
  int currentLevelIndex = 0;
  int doubleAdsUsed = 0;
  int refreshAdUsedCount = 0;

  void Describe(Fields& fields) {
    fields("saved", saved);
    fields("raidPhase", raidPhase);
    fields("playerHealth", playerHealth);
    fields("playerHealthOwed", playerHealthOwed);
    fields("playerLevel", playerLevel);
    fields("playerCurrentXP", playerCurrentXP);
    fields("xpForNextLevel", xpForNextLevel);
    fields("raidCurrency", raidCurrency);
    fields("ownedCardIDs", ownedCardIDs);
    fields("inventorySaveDataList", inventorySaveDataList);
    fields("beltSaveDataList", beltSaveDataList);
    fields("beltTutorialOffset", beltTutorialOffset);
    fields("currentLevelIndex", currentLevelIndex);
    fields("doubleAdsUsed", doubleAdsUsed);
    fields("refreshAdUsedCount", refreshAdUsedCount);
  }
};

}  // namespace cinder
