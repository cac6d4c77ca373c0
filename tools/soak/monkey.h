#pragma once

#include <optional>
#include <stdexcept>

#include "playtest/driver.h"

namespace cinder {

/// The game did what it never may. The text says what, and what was on the screen.
class SoakFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  SoakFailure(std::string_view what, const Look& look);
};

/// A player with no sense: it taps, drags, leaves, moves the clock, and kills and restarts the game.
/// Whenever it sees something that must never be, it throws `SoakFailure`.
class Monkey {
 public:
  /// Starts the game. All that the monkey does follows from the seed in `options`.
  explicit Monkey(const Driver::Options& options);

  void Act();
  /// Whatever the monkey has done, a sensible player must be able to leave the popups and finish the raid.
  void ProveThereIsAWayOn();
  Driver& Player() { return *_driver; }

 private:
  void Launch();
  static void Check(const Look& look);
  void TapAControl(const Look& look);
  void DragSomething(const Look& look);
  void Fumble();
  void Leave();
  Vec2 Anywhere();

  Driver::Options _options;
  Random _dice;
  std::optional<Driver> _driver;
};

}  // namespace cinder
