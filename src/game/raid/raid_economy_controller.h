#pragma once

#include "engine/content/fields.h"
#include "game/cards/card_listener.h"
#include "game/items/stat.h"

namespace cinder {

/// The raid's own money, Silver Coins to the player: spent on refreshing the belt, earned by winning levels.
class RaidEconomyController : public Component, public IStatHolder, public ICardListener {
 public:
  void Describe(Fields& fields) override;
  void Initialize();

  int RefreshCost() const { return refreshCost; }
  static int GetCurrentRaidCoins();
  /// False, and nothing changes, if the coins are short.
  bool TrySpendForRefresh() const;
  void AwardMissionReward();
  void GiveStartingCoins() const;
  static void ResetRaidCoins();

  StatMap& Stats() override { return _stats; }
  bool CanAcceptCard(const CardConfig& card) const override;
  void ApplyCard(const CardConfig& card) override;
  void RemoveCard(const CardConfig& card) override { appliedMissionRewardModifiers.Remove(card); }

 private:
  int refreshCost = 15;
  int missionRewardCoins = 10;  // for a won level, before money bags and cards
  int startingCoins = 15;
  float MaxMissionReward = 30;

  StatMap _stats;
  AppliedCards appliedMissionRewardModifiers;  // of each card, to take away again
};

}  // namespace cinder
