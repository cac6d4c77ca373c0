#pragma once

#include "bot/packing.h"
#include "playtest/driver.h"

namespace cinder {

/// The bot's hands in the garage: it drags the belt's items onto the grid. It never touches one locked by an advert.
class Fitter {
 public:
  Fitter(Driver& driver, Random& dice) : _driver(driver), _dice(dice) {}

  /// Each item goes on its twin, or else anywhere that it happens to fit. Nothing on the grid is moved.
  void FitCarelessly();
  /// Keeps the grid compact, repacks it to fit the most worth, and merges only to make room, since two items do more
  /// than the one they merge into.
  void FitCarefully();
  /// The lowest pair there is. False if there is none, or the merge did not take.
  bool MergeAPair();

 private:
  /// What the garage shows, in the terms of packing.
  struct View {
    std::vector<Look::Item> items;
    std::vector<Look::Item> expanders;
    std::vector<Look::Cell> cells;
    CellSet open = 0;
    CellSet locked = 0;
    CellSet taken = 0;
  };

  View See() const;
  /// False if nothing changed, even after waiting for whatever may have covered the garage.
  bool Drag(const Look::Item& item, Vec2 to);
  bool Drag(const Look::Item& item, const Spot& spot, const View& view);
  bool UseAnExpander(bool carefully);
  bool DropAnItem();
  /// Moves items until each of `wanted` lies on its spot.
  void Lay(std::span<const Look::Item> wanted, std::span<const Spot> spots);

  Driver& _driver;
  Random& _dice;
};

}  // namespace cinder
