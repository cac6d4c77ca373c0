// The frames of a launch, from the loading screen to the first screen a second after it: the game is built in them.
// The budget is 4 ms of logic for the worst. `worstCpuMs` is that frame in processor time, which a busy machine does
// not inflate.

#include <benchmark/benchmark.h>

#include "playtest/driver.h"
#include "playtest/prepared_save.h"
#include "support/temp_folder.h"

namespace cinder {
namespace {

constexpr Seconds OnTheFirstScreen = 1;

void LaunchLogic(benchmark::State& state) {
  std::vector<double> worstMs;
  std::vector<double> worstCpuMs;
  for ([[maybe_unused]] auto iteration : state) {
    const TempFolder folder;
    PreparedSave(folder.Path()).SkipTutorial().SwitchOffInterstitials().Write();
    double worst = 0;
    double worstCpu = 0;
    Driver::Options options;
    options.host.dataFolder = folder.Path();
    options.afterFrame = [&](Driver& driver, double logicMs) {
      worst = std::max(worst, logicMs);
      worstCpu = std::max(worstCpu, driver.LastLogicCpuMs());
    };
    Driver driver(options);
    if (!driver.WaitUntil([&] { return driver.TakeLook().state.has_value(); })) {
      state.SkipWithError("the game did not boot");
      break;
    }
    driver.Wait(OnTheFirstScreen);
    state.SetIterationTime(worst / 1000);
    worstMs.push_back(worst);
    worstCpuMs.push_back(worstCpu);
  }
  state.counters["worstMs"] = Driver::Spread::Of(std::move(worstMs)).median;
  state.counters["worstCpuMs"] = Driver::Spread::Of(std::move(worstCpuMs)).median;
}
BENCHMARK(LaunchLogic)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cinder
