#pragma once

#include "game/core/wallet/currency_type.h"
#include "playtest/prepared_save.h"
#include "support/driven_test.h"

namespace cinder {

class EquipmentProgressionSystem;

/// The whole game, played by touch. Set `options` and the save as the story needs, then `Start`.
class PlayTest : public DrivenTest {
 protected:
  /// Launches the game, killing one that runs, and plays the boot through to the first screen.
  void Start();
  /// Closes the game properly and starts it again.
  void Restart();

  Look See() const { return player->TakeLook(); }
  /// Waits a while for the control to be usable and taps it. The test fails if it never is.
  void Use(std::string_view controlName, Seconds limit = 10);
  /// Runs until the screen shows what is wanted, looking ten times a second; false if it does not in time.
  bool Await(const std::function<bool(const Look&)>& wanted, Seconds limit = 30);
  bool AwaitPopup(std::string_view name, Seconds limit = 30);
  /// The advert that is on the screen, or about to be.
  void WatchAdvert();
  void SkipAdvert() { Use("AdvertScreen.skipButton"); }

  static int Balance(CurrencyType currency);
  static EquipmentProgressionSystem& EquipmentSystem();

  /// The save file on disk, which a test may prepare before `Start`.
  Value SavedFile() const { return Save().Records(); }
  void PutInSave(std::string_view key, std::string_view json);
  void SkipTutorial(std::initializer_list<TrainingStage> pending = {}) { Save().SkipTutorial(pending).Write(); }
  void SwitchOffInterstitials() { Save().SwitchOffInterstitials().Write(); }
  /// The events of analytics.jsonl so far, each {"event", "params"}.
  std::vector<Value> AnalyticsEvents() const;

 private:
  PreparedSave Save() const { return PreparedSave(dataFolder.Path()); }
};

}  // namespace cinder
