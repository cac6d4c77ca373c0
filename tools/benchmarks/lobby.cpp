// What it costs to go from one of the lobby's tabs to another.

#include <benchmark/benchmark.h>

#include "playtest/driver.h"
#include "playtest/prepared_save.h"
#include "support/temp_folder.h"

namespace cinder {
namespace {

/// One tap on the tab, its two frames and the teardown of the last screen included.
void SwitchTab(benchmark::State& state, const char* from, const char* to) {
  const TempFolder folder;
  PreparedSave(folder.Path()).SkipTutorial().SwitchOffInterstitials().Write();
  Driver::Options options;
  options.host.dataFolder = folder.Path();
  Driver driver(options);
  driver.Wait(2);

  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    const bool isReady = driver.Tap(from) && driver.TakeLook().CanUse(to);
    const Vec2 tab = isReady ? CentreOf(driver.TakeLook().FindControl(to)->rect) : Vec2{0};
    state.ResumeTiming();
    if (!isReady) {
      state.SkipWithError("the tabs are not usable");
      break;
    }
    driver.Tap(tab);
  }
}
constexpr auto Battle = "MenuButtonHandler.battleButton";
constexpr auto Equipment = "MenuButtonHandler.equipButton";
constexpr auto Shop = "MenuButtonHandler.shopButton";
BENCHMARK_CAPTURE(SwitchTab, ToEquipment, Battle, Equipment)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SwitchTab, ToShop, Equipment, Shop)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SwitchTab, ToBattle, Shop, Battle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cinder
