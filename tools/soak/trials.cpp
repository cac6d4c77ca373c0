#include "soak/trials.h"

#include <malloc.h>

#include "bot/bot.h"
#include "engine/content/json.h"
#include "game/core/save/save_controller.h"
#include "platform/files.h"
#include "playtest/prepared_save.h"
#include "soak/save_mutator.h"

namespace cinder {
namespace {

constexpr std::string_view Riches =
    R"({"coin": 90000, "premium": 9000, "adTicket": 3, "energy": 9000, "megaChestTicket": 20})";
constexpr std::string_view StartRaid = "MenuButtonHandler.startRaidButton";

/// Keeps the log quiet, and remembers its first error.
class ErrorWatch {
 public:
  ErrorWatch()
      : _before(Log::Redirect([this](Severity severity, std::string_view line) {
          if (severity == Severity::Error && _first.empty()) _first = line;
        })) {}
  ErrorWatch(const ErrorWatch&) = delete;
  ErrorWatch& operator=(const ErrorWatch&) = delete;
  ~ErrorWatch() { Log::Redirect(std::move(_before)); }

  void Check(const Driver& driver) const {
    if (!_first.empty()) throw SoakFailure("the error line \"" + _first + "\"", driver.TakeLook());
  }

 private:
  std::string _first;
  Log::Sink _before;
};

std::string SavePath(const std::string& folder) { return fmt::format("{}/{}", folder, SaveController::SaveFileName); }

/// Options for a game that finds nothing in its folder but `save`, if that.
Driver::Options Prepared(const std::string& folder, uint64_t seed, std::optional<std::string_view> save) {
  bool isReady = static_cast<bool>(platform::CreateFolders(folder));
  for (const std::string& file : platform::ListFiles(folder).value_or(std::vector<std::string>())) {
    isReady = isReady && platform::RemoveFile(fmt::format("{}/{}", folder, file));
  }
  if (!isReady || (save && !platform::AppendToFile(SavePath(folder), *save)))
    throw SoakFailure("cannot write to " + folder);
  Driver::Options options;
  options.host.dataFolder = folder;
  options.seed = seed;
  return options;
}

/// The same for a player who is through the tutorial, and can afford everything.
Driver::Options PreparedRich(const std::string& folder, uint64_t seed) {
  Driver::Options options = Prepared(folder, seed, std::nullopt);
  PreparedSave(folder).SkipTutorial().Put("CurrenciesData", ParseJson(Riches)).Write();
  return options;
}

/// Every screen has been visited, and a raid is waiting in its second garage.
std::string WellPlayedSave(const std::string& folder, uint64_t seed) {
  {
    Monkey monkey(PreparedRich(folder, seed));
    for (int action = 0; action < 600; ++action) monkey.Act();
    monkey.ProveThereIsAWayOn();
    Driver& driver = monkey.Player();
    Bot bot(driver, PlayStyle::Careful, seed);
    if (bot.Use("MenuButtonHandler.battleButton") && bot.Use(StartRaid) && bot.PlayGarage()) bot.PlayLevel();
    driver.Quit();
  }
  return platform::ReadFile(SavePath(folder)).value_or("");
}

}  // namespace

void LetTheMonkeyPlay(const std::string& folder, uint64_t seed, int actions) {
  constexpr int ActionsBetweenProofs = 700;
  const std::array sizes{Vec2i{720, 1280}, Vec2i{720, 1600}, Vec2i{960, 1280}};
  Driver::Options options = seed % 2 == 0 ? PreparedRich(folder, seed) : Prepared(folder, seed, std::nullopt);
  options.screenSize = sizes[seed % sizes.size()];
  const ErrorWatch errors;
  Monkey monkey(options);
  for (int left = actions; left > 0; --left) {
    monkey.Act();
    if (left % ActionsBetweenProofs == 1) monkey.ProveThereIsAWayOn();
    errors.Check(monkey.Player());
  }
}

void BootMutatedSaves(const std::string& folder, uint64_t seed, int saves) {
  constexpr int ActionsEach = 40;
  const ErrorWatch expectedErrors;
  const std::string original = WellPlayedSave(folder, seed);
  Random dice(seed);
  for (int save = 0; save < saves; ++save) {
    const std::string damaged = MutatedSave(original, dice);
    Monkey monkey(Prepared(folder, dice.Next(), damaged));
    monkey.Player().Wait(0.5F);
    for (int action = 0; action < ActionsEach; ++action) monkey.Act();
    monkey.ProveThereIsAWayOn();
  }
}

std::vector<Holdings> PlayRaidsInOneRun(const std::string& folder, uint64_t seed, int raids) {
  const ErrorWatch errors;
  Driver driver(PreparedRich(folder, seed));
  Bot bot(driver, PlayStyle::Careful, seed);
  std::vector<Holdings> holdings;
  holdings.reserve(static_cast<size_t>(raids));
  for (int raid = 0; raid < raids; ++raid) {
    if (!bot.Use(StartRaid) || bot.PlayRaid().end == RaidEnd::Stuck)
      throw SoakFailure("a raid could not be played", driver.TakeLook());
    driver.MoveClock(TimeSpan::FromDays(1));
    driver.Wait(5);
    bot.Await([](const Look& look) { return look.popups.empty() && look.CanUse(StartRaid); });
    driver.Wait(2);
    errors.Check(driver);
    holdings.push_back({Scene::Get().ObjectCount(), SignalBase::LivingSubscriptions(), mallinfo2().uordblks});
  }
  return holdings;
}

}  // namespace cinder
