#pragma once

#include <functional>

#include "bot/fitter.h"
#include "bot/level_watch.h"

namespace cinder {

NAMED_ENUM(PlayStyle, Careless, Careful);

/// `Stuck`: the bot found nothing more to do, and the raid had not ended.
NAMED_ENUM(RaidEnd, Stuck, Lost, Won);

/// How one raid went.
struct RaidReport {
  RaidEnd end = RaidEnd::Stuck;
  std::vector<LevelReport> levels;  // each that was begun

  int LevelsWon() const;
};

/// A player. It does everything by touch through the driver, watches no rewarded advert and accepts no offer.
/// Each call answers false if the game did not get there.
class Bot {
 public:
  /// Its choices follow from `seed`, and never draw on the game's own dice.
  Bot(Driver& driver, PlayStyle style, uint64_t seed = 1)
      : _driver(driver), _style(style), _dice(seed), _fitter(driver, _dice) {}

  /// From anywhere in a raid, the tutorial's included, until the lobby is back.
  RaidReport PlayRaid();
  /// Waits for the garage, fits the train out and refreshes the belt, until the attack button could be pressed.
  bool FitOut();
  /// `FitOut`, then presses it.
  bool PlayGarage();
  /// Picks cards until the garage is back, or until the second chance or the raid's result shows.
  bool PlayLevel();
  /// Of the level last played.
  const LevelReport& LastLevel() const { return _level; }

  /// Runs until the screen shows what is wanted. Meanwhile it picks cards, claims rewards and declines all else.
  bool Await(const std::function<bool(const Look&)>& wanted, Seconds limit = 30);
  /// Awaits the control and taps it.
  bool Use(std::string_view controlName, Seconds limit = 10);

 private:
  bool PickACard(const Look& look);
  bool Dismiss(const Look& look);

  Driver& _driver;
  PlayStyle _style;
  Random _dice;
  Fitter _fitter;
  LevelReport _level;
};

}  // namespace cinder
