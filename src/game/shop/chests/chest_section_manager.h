#pragma once

#include <string_view>

#include "game/core/save/save_controller.h"
#include "game/shop/chests/chest_tables.h"

namespace cinder {

class Button;
class ChestLevelConfig;
class ChestSection;
class Label;
class Slider;

/// The saved progress of the shop's chests.
struct ChestSectionSaveData {
  void Describe(Fields& fields);

  int level = 1;
  int xp = 0;  // within the level
  DateTime lastDailyResetTicks;
};

/// Opens the shop's two chests, free, for a ticket, an advert or diamonds, and keeps the level that they share.
class ChestSectionManager : public Component, public ISaveable {
 public:
  static constexpr std::string_view SaveKey = "ChestSectionState";
  static constexpr std::string_view LargeTimerKey = "LargeFree";
  static constexpr std::string_view MegaTimerKey = "MegaFree";
  static constexpr int LargeChestCost = 30;  // diamonds
  static constexpr int MegaChestCost = 200;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void SaveData() override;
  void LoadData() override;

  /// Keeps the waits for the free chests within their lengths. From the start, as the lobby's badge reads them.
  static void BoundFreeWaits();

 private:
  void InitializeSections();
  /// Resets if a new day has begun since the last reset.
  void CheckDay();
  void DoDailyReset();
  void TryClaimLargeFree();
  void TryClaimMegaFree();
  /// Opens the chest, and starts the wait for the next free one.
  void ClaimFree(ShopChest chest);
  void BuyLarge() { Buy(ShopChest::Large); }
  void BuyMega() { Buy(ShopChest::Mega); }
  void Buy(ShopChest chest);
  /// False, with nothing given, if the rewards' popup did not open.
  bool GiveRewards(ShopChest chest);
  void AddXP(int amount);
  void ShowProgress();
  void ShowInfo();

  Ref<ChestSection> largeChestSection;
  Ref<ChestSection> megaChestSection;
  Ref<Button> infoButton;
  const ChestTables* tables = nullptr;
  EquipmentProgressionSystem* equipment = nullptr;
  Ref<Slider> progressionSlider;
  Ref<Label> levelText;
  Ref<Label> expText;
  const ChestLevelConfig* chestLevelConfig = nullptr;

  ChestSectionSaveData _record;
};

}  // namespace cinder
