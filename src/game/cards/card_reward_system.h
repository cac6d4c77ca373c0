#pragma once

#include "engine/scene/component.h"
#include "game/cards/card_config.h"

namespace cinder {

class CardInventory;
class CardLibraryInstance;
class EquipmentProgressionSystem;
class TutorialCardConfig;

/// How often something may still be done in this raid.
struct Attempts {
  int max = 0;
  int left = 0;

  void Refill() { left = max; }
  /// False if none is left.
  bool TryUse();
  /// Gives one back.
  void Restore() { left = std::min(left + 1, max); }
};

/// Offers cards at each level-up, drawn from those that suit the loadout and have not been taken in this raid.
class CardRewardSystem : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

  /// Different cards; fewer than `count` if no more are left. Drawing takes none out of the raid.
  CardList GetRandomCardsFromCache(int count) const;
  /// These are not offered again in this raid.
  void OnPlayerChoseCards(const CardList& cards);

  // Each advert action may be taken so many times a raid. A use that fails is given back.

  int CurrentRerollAttempts() const { return _rerolls.left; }
  int MaxRerollAttempts() const { return _rerolls.max; }
  bool TryUseReroll() { return _rerolls.TryUse(); }
  void RestoreRerollAttempt() { _rerolls.Restore(); }
  int CurrentCollectAllAttempts() const { return _collectAlls.left; }
  int MaxCollectAllAttempts() const { return _collectAlls.max; }
  bool TryUseCollectAll() { return _collectAlls.TryUse(); }
  void RestoreCollectAllAttempt() { _collectAlls.Restore(); }

 private:
  void OnRaidStarted();
  void OnRaidEnded();
  void OnPlayerLevelUp(int newLevel);
  void RebuildAvailableCardsCache();
  bool SuitsLoadout(const CardConfig& card) const;

  int rewardCardCount = 3;
  Attempts _rerolls{.max = 10};
  Attempts _collectAlls{.max = 3};
  Ref<CardLibraryInstance> _cardLibraryInstance;
  const EquipmentProgressionSystem* equipmentProgressionSystem = nullptr;
  const CardInventory* cardInventory = nullptr;
  const TutorialCardConfig* tutorialCardConfig = nullptr;

  CardList _availableCardsCache;
};

}  // namespace cinder
