#pragma once

#include "engine/base/signal.h"
#include "game/core/game_logger.h"

namespace cinder {

class ItemProgress;

/// The game-wide notices that have no natural owner. Each is raised through its `Raise` function, which logs it.
class GlobalEvents {
 public:
  static inline Signal<> OnReturnToGarage;
  static inline Signal<> OnGarageExit;
  static inline Signal<> OnRaidStarted;
  static inline Signal<> OnRaidEnded;
  static inline Signal<int> OnPlayerLevelUp;  // the new level
  static inline Signal<> OnPlayerDeath;
  static inline Signal<> OnPlayerResurrect;
  static inline Signal<> OnEquipMenuOpened;
  static inline Signal<> OnBattleMenuOpened;
  static inline Signal<> OnShopMenuOpened;
  static inline Signal<> OnBattleMenuClosed;
  static inline Signal<> OnShopMenuClosed;
  static inline Signal<> OnEquipMenuClosed;
  static inline Signal<ItemProgress&> OnFragmentsChanged;
  static inline Signal<> OnItemUpgraded;
  static inline Signal<> OnLevelVictory;
  static inline Signal<int> OnSuccessChapterFinished;  // the chapter's slot on the map, from 0

  static void RaiseReturnToGarage();
  static void RaiseGarageExit();
  static void RaiseRaidStarted();
  static void RaiseRaidEnded();
  static void RaisePlayerLevelUp(int newLevel);
  static void RaisePlayerDeath();
  static void RaisePlayerResurrect();
  static void RaiseEquipMenuOpened();
  static void RaiseBattleMenuOpened();
  static void RaiseShopMenuOpened();
  static void RaiseBattleMenuClosed();
  static void RaiseShopMenuClosed();
  static void RaiseEquipMenuClosed();
  /// This room cannot look inside an item's progress, so the caller names its type for the log.
  static void RaiseFragmentsChanged(ItemProgress& item, std::string_view itemType);
  static void RaiseItemUpgraded();
  static void RaiseLevelVictory();
  static void RaiseSuccessChapterFinished(int chapter);
};

}  // namespace cinder
