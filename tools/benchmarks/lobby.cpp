// What it costs to go from one of the lobby's tabs to another, and to open one for the first time.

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

/// The first visit of a tab in a game just launched, which builds its screen for the first time: the worst frame of
/// the tap. The budget is 4 ms of logic. `worstCpuMs` is the same frame in processor time, which a busy machine does
/// not inflate.
void FirstVisitLogic(benchmark::State& state, const char* tab, const char* screen) {
  constexpr Seconds InTheLobby = 2;  // as long as a player takes to look around first
  std::vector<double> worstMs;
  std::vector<double> worstCpuMs;
  for ([[maybe_unused]] auto iteration : state) {
    const TempFolder folder;
    PreparedSave(folder.Path()).SkipTutorial().SwitchOffInterstitials().Write();
    double worst = 0;
    double worstCpu = 0;
    bool watching = false;
    Driver::Options options;
    options.host.dataFolder = folder.Path();
    options.afterFrame = [&](Driver& driver, double logicMs) {
      if (!watching) return;
      worst = std::max(worst, logicMs);
      worstCpu = std::max(worstCpu, driver.LastLogicCpuMs());
    };
    Driver driver(options);
    driver.Wait(InTheLobby);
    watching = true;
    if (!driver.Tap(tab) || driver.TakeLook().state != screen) {
      state.SkipWithError("the tab did not open");
      break;
    }
    state.SetIterationTime(worst / 1000);
    worstMs.push_back(worst);
    worstCpuMs.push_back(worstCpu);
  }
  state.counters["worstMs"] = Driver::Spread::Of(std::move(worstMs)).median;
  state.counters["worstCpuMs"] = Driver::Spread::Of(std::move(worstCpuMs)).median;
}
BENCHMARK_CAPTURE(FirstVisitLogic, Shop, Shop, "ShopState")
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstVisitLogic, Equipment, Equipment, "EquipState")
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cinder
