#pragma once

#include "engine/content/json.h"
#include "game/core/save/save_controller.h"
#include "game/core/timers/day_rollover.h"
#include "game/core/timers/global_timer_tick.h"
#include "game/core/timers/timer_service.h"
#include "game/core/vornhale/initializer.h"
#include "game/core/wallet/currencies_controller.h"
#include "platform/files.h"
#include "support/driven_test.h"

namespace cinder {

/// The core services with nothing above them: the save store, the timers, the framework and the wallet.
class CoreTest : public DrivenTest {
 protected:
  /// Kills a game that runs, lets `closedFor` pass, and starts another on the same data folder.
  void Start(TimeSpan closedFor = {}) {
    Kill();
    options.boot = false;
    options.host.developer = true;
    options.now = options.now + closedFor;
    Launch();
    Object& root = Make(R"({
      "extends": "app/game_root/framework",
      "SaveController": {}, "GlobalTimerTick": {}, "TimerService": {}, "DayRollover": {},
      "CurrenciesController": {"currenciesBarPrefab": "core/wallet/bar", "currenciesBarParent": "Canvas"},
      "children": [{"name": "Canvas", "Canvas": {}}]
    })");
    root.Get<SaveController>()->Initialize();
    root.Get<GlobalTimerTick>()->Initialize();
    root.Get<TimerService>()->Initialize();
    root.Get<DayRollover>()->Initialize();
    root.Get<Vornhale::Initializer>()->Initialize();
    root.Get<CurrenciesController>()->Initialize();
    Save().WaitForWrites();
  }

  static SaveController& Save() { return *SaveController::Instance; }
  static TimerService& Countdowns() { return *TimerService::Instance; }
  static CurrenciesController& Wallet() { return *CurrenciesController::Instance; }

  std::string SavePath() const { return dataFolder / "SaveFile.es3"; }
  /// Once the writes asked for so far are done.
  Value OnDisk() const {
    if (SaveController::Instance) Save().WaitForWrites();
    return ParseJson(platform::ReadFile(SavePath()).value_or(""));
  }
  void WriteSave(std::string_view text) const {
    if (SaveController::Instance) Save().WaitForWrites();
    ASSERT_TRUE(platform::WriteFileDurably(SavePath(), text));
  }

  Scope listener;
};

}  // namespace cinder
