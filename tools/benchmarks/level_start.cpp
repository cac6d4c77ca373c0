// The frames from the tap on Attack! until the train is on its way: the cover slides in, the level is built, the cover
// slides away. The budget is 4 ms of logic for the worst of them. `worstCpuMs` is that frame in processor time, which a
// busy machine does not inflate.

#include <benchmark/benchmark.h>

#include "app/boot/game_controller.h"
#include "game/core/states/game_state_machine.h"
#include "game/train/train_player.h"
#include "playtest/driver.h"
#include "playtest/prepared_save.h"
#include "support/temp_folder.h"

namespace cinder {
namespace {

constexpr std::string_view AttackButton = "RaidUIHandler.attackButton";
constexpr Seconds Watched = 4;  // from the tap, which covers the transitions both ways

void LevelStartLogic(benchmark::State& state) {
  std::vector<double> worstMs;
  std::vector<double> medianMs;
  std::vector<double> worstCpuMs;
  for ([[maybe_unused]] auto iteration : state) {
    const TempFolder folder;
    PreparedSave(folder.Path()).SkipTutorial().SwitchOffInterstitials().Write();
    std::vector<double> frameMs;
    double worstCpu = 0;
    bool watching = false;
    Driver::Options options;
    options.host.dataFolder = folder.Path();
    options.afterFrame = [&](Driver& driver, double logicMs) {
      if (!watching) return;
      frameMs.push_back(logicMs);
      worstCpu = std::max(worstCpu, driver.LastLogicCpuMs());
    };
    Driver driver(options);
    if (!driver.WaitUntil([&] { return driver.TakeLook().state.has_value(); })) {
      state.SkipWithError("the game did not boot");
      break;
    }
    GameController::Instance->StateMachine().SwitchState(GameStateId::RaidState);
    driver.Wait(3);
    watching = true;
    if (!driver.Tap(AttackButton)) {
      state.SkipWithError("Attack! was not usable");
      break;
    }
    driver.Wait(Watched);
    watching = false;
    if (!TrainPlayer::Instance->MovementController().IsMoving()) {
      state.SkipWithError("the train did not set off");
      break;
    }
    const auto spread = Driver::Spread::Of(std::move(frameMs));
    state.SetIterationTime(spread.worst / 1000);
    worstMs.push_back(spread.worst);
    medianMs.push_back(spread.median);
    worstCpuMs.push_back(worstCpu);
  }
  state.counters["worstMs"] = Driver::Spread::Of(std::move(worstMs)).median;
  state.counters["medianMs"] = Driver::Spread::Of(std::move(medianMs)).median;
  state.counters["worstCpuMs"] = Driver::Spread::Of(std::move(worstCpuMs)).median;
}
BENCHMARK(LevelStartLogic)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cinder
