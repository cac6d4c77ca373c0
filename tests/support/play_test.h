#pragma once

#include "support/driven_test.h"

namespace cinder {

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

  /// The save file on disk, which a test may prepare before `Start`.
  Value SavedFile() const;
  void PutInSave(std::string_view key, std::string_view json);
  /// The events of analytics.jsonl so far, each {"event", "params"}.
  std::vector<Value> AnalyticsEvents() const;
};

}  // namespace cinder
