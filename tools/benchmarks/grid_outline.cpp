// Rebuilding the border and the collider of the train's grid, which happens in the frame in which an expander is
// dropped.

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "game/garage/grid/inventory_grid_system.h"
#include "game/garage/grid/inventory_visual_manager.h"
#include "playtest/driver.h"

namespace cinder {
namespace {

/// From the top row down; '#' is unlocked.
using Area = std::array<std::string_view, 7>;

constexpr Area FirstBlock{".....", ".....", ".....", ".....", ".###.", ".###.", ".###."};
constexpr Area HolesAndCornerContacts{"##.##", "#.#.#", "#####", "#.#.#", ".###.", "#####", ".###."};
/// More edges and more corner contacts than expanders can make, so it bounds whatever they can.
constexpr Area Chequered{"#.#.#", ".#.#.", "#.#.#", ".#.#.", "#.#.#", ".#.#.", "#.#.#"};

void RebuildOutline(benchmark::State& state, const Area& area) {
  Driver::Options options;
  options.boot = false;
  const Driver engine(options);
  Content::Get().AddFile("benchmark", R"({"garage": {"extends": "garage/inventory/system",
                                                     "children": [{"name": "Train", "extends": "train/player/train"}]}})");
  Object& garage = Instantiate(Content::Load<const Template>("benchmark/garage"));
  auto& grid = Instantiate<InventoryGridSystem>(Content::Load<const Template>("garage/inventory/grid"));
  grid.Initialize(7, 5, Content::Load<CellVisualData>("garage/inventory/cell_looks"), *garage.Find("Cells"),
                  *garage.Find("PlacedItems"));
  grid.GenerateCells();
  for (const auto& cell : grid.Cells()) cell->SetLocked(area.at(6 - cell->Place().row)[cell->Place().col] != '#');

  auto& visuals = *garage.Get<InventoryVisualManager>();
  visuals.Initialize(grid);
  for ([[maybe_unused]] auto iteration : state) {
    visuals.UpdateInventoryVisuals();
    Scene::Get().DeleteDestroyed();
  }
  state.counters["segments"] = garage.Get<InventoryFrame>()->SegmentCount();
}
BENCHMARK_CAPTURE(RebuildOutline, FirstBlock, FirstBlock)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RebuildOutline, HolesAndCornerContacts, HolesAndCornerContacts)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RebuildOutline, Chequered, Chequered)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cinder
