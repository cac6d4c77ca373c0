// Has the bot play a raid in every chapter, and prints what the frames cost, a line of JSON for each screen, level or
// moment of a raid. report.py turns the lines into a table.

#include <iostream>
#include <map>
#include <utility>

#include "campaign/trials.h"
#include "engine/content/json.h"
#include "game/core/states/game_state_machine.h"
#include "game/items/raid_context.h"
#include "support/temp_folder.h"

namespace cinder {
namespace {

/// A new player's first two raids with the lobby's screens between them, then a raid in each later chapter.
void PlayTour(Driver::Options options, int chapters = ChaptersInCycle) {
  for (int chapter = 1; chapter <= chapters; ++chapter) {
    const TempFolder folder;
    options.host.dataFolder = folder.Path();
    const bool isStuck =
        chapter == 1 ? PlayCampaign(options, 2).isStuck
                     : PlayRaidAs(options, {.chapter = chapter, .upgradeLevel = 2 * chapter}).end == RaidEnd::Stuck;
    if (isStuck) throw std::runtime_error(fmt::format("the bot got stuck in chapter {}", chapter));
  }
}

std::string WhereWeAre() {
  const auto state = GameStateMachine::Instance ? GameStateMachine::Instance->CurrentStateId() : std::nullopt;
  if (!state) return "loading";
  if (state != GameStateId::RaidState) return NameOf(*state);
  const RaidContext& raid = RaidContext::Get();
  return raid.phase == RaidPhase::Level ? fmt::format("level {}-{}", raid.chapterNumber, raid.LevelNumber()) : "garage";
}

void Print(const std::string& place, std::vector<double> milliseconds, Value::Members more = {}) {
  const size_t frames = milliseconds.size();
  const auto spread = Driver::Spread::Of(std::move(milliseconds));
  more.insert(
      more.end(),
      {{"place", place}, {"frames", frames}, {"median", spread.median}, {"p99", spread.p99}, {"worst", spread.worst}});
  std::cout << ToJson(Value::Map(std::move(more))) << '\n';
}

/// The same seed plays the same game, so each frame's best time of three leaves out whatever else the machine did.
void MeasureLogic() {
  constexpr int Rounds = 3;
  std::map<std::string, std::vector<double>> best;
  for (int round = 0; round < Rounds; ++round) {
    std::map<std::string, size_t> frames;
    Driver::Options options;
    options.afterFrame = [&](Driver& /*driver*/, double logicMs) {
      const std::string place = (Time::Scale() == 0 ? "paused in " : "") + WhereWeAre();
      std::vector<double>& times = best[place];
      const size_t frame = frames[place]++;
      if (frame == times.size()) times.push_back(logicMs);
      times[frame] = std::min(times[frame], logicMs);
    };
    PlayTour(options);
  }
  for (auto& [place, times] : best) Print(place, std::move(times));
}

double MedianOf(std::vector<double> values) { return Driver::Spread::Of(std::move(values)).median; }

/// Also times the logic of the frames that are drawn: drawing leaves the caches cold, as every frame of the real game
/// does, which the logic tour's undrawn frames never see.
void MeasureDrawing() {
  constexpr int FramesBetweenLooks = 20;
  // A screen is drawn at each of the first few looks, so that brief ones count too, and after that now and then.
  constexpr int FirstLooks = 3;
  constexpr int LooksBetweenSamples = 20;
  constexpr int FramesDrawnBefore = 2;
  struct Samples {
    std::vector<double> milliseconds;
    std::vector<double> screensDrawn;
    std::vector<double> logicMs;  // of the frames that are timed, which follow a drawn one
    int drawCalls = 0;
    int looks = 0;
  };
  std::map<std::string, Samples> screens;
  int64_t frame = 0;
  Samples* sampling = nullptr;  // whose frame is to be timed once the frames before it are drawn
  int framesBefore = 0;
  Driver::Options options;
  options.audio = AudioOutput::Device;  // the sounds count towards the memory
  options.afterFrame = [&](Driver& driver, double logicMs) {
    const bool isLook = ++frame % FramesBetweenLooks == 0;
    if (sampling != nullptr && framesBefore > 0) {
      --framesBefore;
      driver.TimeDrawing();
      return;
    }
    if (sampling != nullptr) {
      Samples& samples = *std::exchange(sampling, nullptr);
      samples.logicMs.push_back(logicMs);
      samples.milliseconds.push_back(driver.TimeDrawing());
      samples.screensDrawn.push_back(driver.ScreensDrawn());
      samples.drawCalls = std::max(samples.drawCalls, driver.DrawCalls());
      return;
    }
    if (!isLook) return;
    const Look look = driver.TakeLook();
    Samples& samples = screens[look.popups.empty() ? WhereWeAre() : look.popups.back() + " over " + WhereWeAre()];
    if (++samples.looks > FirstLooks && samples.looks % LooksBetweenSamples != 0) return;
    // The frames before the timed one are drawn too, as the game draws every frame, so that it costs what such a
    // frame costs in the game: drawing may keep what has not changed since the frame before. The first also reads the
    // pictures that the frames between would have.
    driver.TimeDrawing();
    sampling = &samples;
    framesBefore = FramesDrawnBefore - 1;
  };
  PlayTour(options);
  for (auto& [screen, samples] : screens) {
    Value::Members more{{"drawCalls", samples.drawCalls}};
    if (!samples.screensDrawn.empty()) more.push_back({"screensDrawn", MedianOf(std::move(samples.screensDrawn))});
    if (!samples.logicMs.empty()) {
      const size_t frames = samples.logicMs.size();
      const auto logic = Driver::Spread::Of(std::move(samples.logicMs));
      more.insert(more.end(),
                  {{"drawnLogicFrames", frames}, {"drawnLogicMedian", logic.median}, {"drawnLogicP99", logic.p99}});
    }
    if (!samples.milliseconds.empty()) Print(screen, std::move(samples.milliseconds), std::move(more));
  }
}

/// Times the logic of every frame of the tour, each drawn before the next as the game in its window draws them, and
/// names the moment of each: where the game is, and on the first frame of a place, where it came from. Each frame is
/// timed by the wall clock and by the processor time of the game's thread, which a busy machine does not inflate. A
/// moment's worst frame by the latter comes with its number in the moment and what the game logged in it.
void MeasureRaid(int chapters) {
  constexpr size_t MostLinesKept = 6;
  struct Moment {
    std::vector<double> logicMs;
    std::vector<double> cpuMs;
    std::vector<std::string> worstSaid;
    size_t worstFrame = 0;
  };
  std::map<std::string, Moment> moments;
  std::vector<std::string> said;  // in the frame being run
  const Log::Sink before = Log::Redirect([&](Severity severity, std::string_view line) {
    if (severity == Severity::Error) std::cerr << line << '\n';
    if (said.size() < MostLinesKept) said.emplace_back(line);
  });
  std::string last = "loading";
  Driver::Options options;
  options.afterFrame = [&](Driver& driver, double logicMs) {
    const Look look = driver.TakeLook();
    const std::string place = (look.popups.empty() ? "" : look.popups.back() + " over ") + WhereWeAre();
    Moment& moment = moments[place == last ? place : last + " to " + place];
    last = place;
    const double cpuMs = driver.LastLogicCpuMs();
    if (moment.cpuMs.empty() || cpuMs > moment.cpuMs[moment.worstFrame]) {
      moment.worstFrame = moment.cpuMs.size();
      moment.worstSaid = said;
    }
    moment.logicMs.push_back(logicMs);
    moment.cpuMs.push_back(cpuMs);
    said.clear();
    driver.TimeDrawing();
  };
  PlayTour(options, chapters);
  Log::Redirect(before);
  for (auto& [place, moment] : moments) {
    const auto cpu = Driver::Spread::Of(moment.cpuMs);
    Value::Items lines(moment.worstSaid.begin(), moment.worstSaid.end());
    Print(place, std::move(moment.logicMs),
          {{"cpuMedian", cpu.median},
           {"cpuP99", cpu.p99},
           {"cpuWorst", cpu.worst},
           {"cpuWorstFrame", moment.worstFrame},
           {"cpuWorstSaid", Value::Array(std::move(lines))}});
  }
}

}  // namespace
}  // namespace cinder

int main(int argc, char** argv) {
  const std::string_view subject = argc >= 2 ? argv[1] : "";
  const int chapters = argc == 3 ? std::atoi(argv[2]) : cinder::ChaptersInCycle;
  if ((subject != "logic" && subject != "drawing" && subject != "raid") || argc > 3 || chapters < 1) {
    std::cerr << "Usage: measure logic|drawing|raid [chapters]\n";
    return 2;
  }
  try {
    cinder::Log::Redirect([](cinder::Severity severity, std::string_view line) {
      if (severity == cinder::Severity::Error) std::cerr << line << '\n';
    });
    if (subject == "logic") cinder::MeasureLogic();
    if (subject == "drawing") cinder::MeasureDrawing();
    if (subject == "raid") cinder::MeasureRaid(chapters);
    return cinder::Log::ErrorCount() == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
