#pragma once

#include <string_view>
#include <vector>

#include "game/core/save/save_controller.h"
#include "game/shop/daily_allowance.h"

namespace cinder {

class CoinSection;

/// Sells coins for diamonds. The first slot is free once a local day, and after that a few more times for an advert.
class CoinShopManager : public Component, public ISaveable {
 public:
  static constexpr std::string_view SaveKey = "CoinShopState";
  static constexpr std::string_view LastFreeKey = "LastCoinFreeClaimTicks";

  /// Whether today's outright free claim is still to be made.
  static bool IsAvailable();

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnEnable() override;
  void OnDisable() override;
  void SaveData() override;
  void LoadData() override;

 private:
  static void MarkClaimed();

  void OnSectionClicked(size_t index);
  void Buy(size_t index);
  void GiveFreeCoins();
  void GrantCoins(size_t index);
  void DoDailyReset();
  void RefreshAll();

  std::vector<Ref<CoinSection>> sections;
  std::vector<int> coinAmounts{500, 2500, 10000};
  std::vector<int> premiumCosts{0, 500, 1500};  // the first is not used
  int maxAd = 10;

  DailyAllowance _adClaims;
};

}  // namespace cinder
