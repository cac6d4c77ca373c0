#pragma once

#include "playtest/driver.h"

namespace cinder {

/// The heaviest fight that the game can show, made to last so that it can be measured: a real raid, a full grid, and a
/// crowd that keeps pace with the train. Neither side can die.
namespace Arena {

/// Boots the game with a new save in `options.host.dataFolder`, and plays until the fight is in full swing. The
/// weapons fire `rateOfFire` times as often as they should. Throws `std::runtime_error` if it does not get there.
std::unique_ptr<Driver> Open(const Driver::Options& options, int enemies, float rateOfFire = 1, bool night = false);

/// Those that are awake and alive.
int ActiveEnemies();
int ShotsInFlight();

}  // namespace Arena
}  // namespace cinder
