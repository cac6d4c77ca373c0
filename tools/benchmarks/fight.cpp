// A full grid against a crowd. The budget for 40 enemies: logic of 0.5 ms at the median and 1.5 ms at p99, 30 draw
// calls, and drawing in twice the time of BareGl with three layers and 200 sprites. Four times the load may cost 4.5
// times the logic, and sixteen times the load twenty times: the crowd stands close, so whatever pairs things up shows.

#include <benchmark/benchmark.h>

#include "arena/arena.h"
#include "platform/clock.h"
#include "support/temp_folder.h"

namespace cinder {
namespace {

constexpr int Crowd = 40;

std::unique_ptr<Driver> OpenArena(const TempFolder& folder, int load, bool night) {
  Driver::Options options;
  options.host.dataFolder = folder.Path();
  return Arena::Open(options, Crowd * load, static_cast<float>(load), night);
}

/// The argument multiplies the enemies and the weapons' rate of fire.
void FightLogic(benchmark::State& state) {
  const TempFolder folder;
  const auto driver = OpenArena(folder, static_cast<int>(state.range(0)), /*night=*/false);
  std::vector<double> frameMs;
  std::vector<double> shots;
  for ([[maybe_unused]] auto iteration : state) {
    const double start = platform::MonotonicSeconds();
    driver->Frame();
    const double seconds = platform::MonotonicSeconds() - start;
    state.SetIterationTime(seconds);
    frameMs.push_back(seconds * 1000);
    // Seldom, since walking the whole scene empties the processor's caches: the frames after it are fewer than one in
    // a hundred, or they would be what the p99 reports.
    if (frameMs.size() % 300 == 0) shots.push_back(Arena::ShotsInFlight());
  }
  const auto spread = Driver::Spread::Of(std::move(frameMs));
  state.counters["medianMs"] = spread.median;
  state.counters["p99Ms"] = spread.p99;
  state.counters["enemies"] = Arena::ActiveEnemies();
  state.counters["shots"] = Driver::Spread::Of(std::move(shots)).median;
}
BENCHMARK(FightLogic)
    ->ArgName("load")
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Iterations(1800)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Whole frames, logic and drawing, at 720 x 1280.
void FightDrawn(benchmark::State& state) {
  const TempFolder folder;
  const auto driver = OpenArena(folder, 1, /*night=*/state.range(0) != 0);
  driver->TimeFrames(60);  // a sprite is read from disk when it is first drawn
  Driver::Timing timing;
  while (state.KeepRunningBatch(state.max_iterations))
    timing = driver->TimeFrames(static_cast<int>(state.max_iterations));
  state.counters["drawMedianMs"] = timing.drawMs.median;
  state.counters["drawP99Ms"] = timing.drawMs.p99;
  state.counters["drawCalls"] = timing.drawCalls;
}
BENCHMARK(FightDrawn)
    ->ArgName("night")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(300)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cinder
