/*
 * Raises the game-wide signals and leaves a line in the log for each. Signals without an argument
 * share one helper, while those that carry a value log and raise in their own function. Nothing is
 * stored here or checked for repeats: calling a function twice raises its signal twice.
 */
#include "game/core/global_events.h"

namespace cinder {
namespace {

// Logs before raising, so in the log the event comes ahead of anything its listeners write while
// handling it.
void Announce(const Signal<>& event, std::string_view line) {
  GameLogger::Log(line);
  event.Raise();
}

}  // namespace

void GlobalEvents::RaiseReturnToGarage() {
  Announce(OnReturnToGarage, "ГлобальныеСобытия: событие возврата в гараж вызвано.");
}

void GlobalEvents::RaiseGarageExit() { Announce(OnGarageExit, "ГлобальныеСобытия: вышли из гаража."); }

void GlobalEvents::RaiseRaidStarted() { Announce(OnRaidStarted, "ГлобальныеСобытия: событие начала рейда вызвано."); }

void GlobalEvents::RaiseRaidEnded() { Announce(OnRaidEnded, "ГлобальныеСобытия: событие завершения рейда вызвано."); }

// Does not use `Announce`, which takes only signals without an argument; the level goes both into
// the log and to the listeners.
void GlobalEvents::RaisePlayerLevelUp(int newLevel) {
  GameLogger::Log("ГлобальныеСобытия: событие повышения уровня игрока вызвано. Новый уровень: {}", newLevel);
  OnPlayerLevelUp.Raise(newLevel);
}

void GlobalEvents::RaisePlayerDeath() { Announce(OnPlayerDeath, "GlobalEvents: событие смерти игрока вызвано."); }

void GlobalEvents::RaisePlayerResurrect() {
  Announce(OnPlayerResurrect, "GlobalEvents: событие воскрешения игрока вызвано.");
}

void GlobalEvents::RaiseEquipMenuOpened() { Announce(OnEquipMenuOpened, "ГлобальныеСобытия: меню Equip открыто."); }

void GlobalEvents::RaiseBattleMenuOpened() { Announce(OnBattleMenuOpened, "ГлобальныеСобытия: меню Battle открыто."); }

void GlobalEvents::RaiseShopMenuOpened() { Announce(OnShopMenuOpened, "ГлобальныеСобытия: меню Shop открыто."); }

void GlobalEvents::RaiseBattleMenuClosed() { Announce(OnBattleMenuClosed, "ГлобальныеСобытия: меню Battle закрыто."); }

void GlobalEvents::RaiseShopMenuClosed() { Announce(OnShopMenuClosed, "ГлобальныеСобытия: меню Shop закрыто."); }

void GlobalEvents::RaiseEquipMenuClosed() { Announce(OnEquipMenuClosed, "GlobalEvents: Equip menu closed"); }

void GlobalEvents::RaiseFragmentsChanged(ItemProgress& item, std::string_view itemType) {
  GameLogger::Log("GlobalEvents: fragments changed for {}", itemType);
  // Listeners get the caller's own item by reference, not a copy; the type name goes no further
  // than the log.
  OnFragmentsChanged.Raise(item);
}

void GlobalEvents::RaiseItemUpgraded() {
  Announce(OnItemUpgraded, "ГлобальныеСобытия: предмет успешно апгрейжен. Обновляем UI.");
}

void GlobalEvents::RaiseLevelVictory() {
  Announce(OnLevelVictory, "ГлобальныеСобытия: событие победы на уровне вызвано.");
}

void GlobalEvents::RaiseSuccessChapterFinished(int chapter) {
  // The line leaves out the chapter number, which only the listeners receive.
  GameLogger::Log("ГлобальныеСобытия: событие успешного завершения главы вызвано.");
  OnSuccessChapterFinished.Raise(chapter);
}

}  // namespace cinder
