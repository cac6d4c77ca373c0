/*
 * Reads the options, checks any replacement content, locks the save folder and then answers each
 * line of standard input with a line of JSON. Answers go to standard output and complaints from
 * here to standard error, so a caller can parse the first without sorting them. A refused command
 * does not end the run; `quit`, the end of the input or an uncaught exception does.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/content/json.h"
#include "platform/files.h"
#include "playtest/commands.h"

namespace cinder {
namespace {

Vec2i ParseSize(const std::string& text) {
  if (const auto size = ParseScreenSize(text)) return *size;
  // Thrown from within the parser, which reports it like its own errors.
  throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT");
}

DateTime ParseDate(const std::string& text) {
  std::array<int, 6> parts{};
  auto& [year, month, day, hour, minute, second] = parts;
  std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
  const DateTime date = DateTime::FromCalendar(year, month, day, hour, minute, second);
  // The count from `sscanf` is not needed, since the date must print back as the very text given.
  // "2026-1-15T12:00:00Z" can be read, but prints with "01" and is refused; so is a time without
  // its "Z".
  if (date.Format("%Y-%m-%dT%H:%M:%SZ") != text)
    throw CLI::ValidationError("--now", "expected a time like 2026-01-15T12:00:00Z");
  return date;
}

/// Takes content/ as well as the data/ within it.
std::string DataFolderOf(const std::string& content) {
  return platform::Exists(content + "/data") ? content + "/data" : content;
}

int Play(const Driver::Options& options) {
  // Templates are read when first used, so a fault in a stranger's could otherwise lie hidden for a whole script.
  if (!options.contentFolder.empty()) {
    const std::vector<std::string> faults = CheckContent(options);
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    if (!faults.empty()) return 1;
  }
  // Declared before the driver, so it is destroyed after it: the folder stays locked until the
  // engine is gone.
  std::optional<platform::FolderLock> lock;
  if (const platform::Status locked = platform::FolderLock::Take(options.host.dataFolder, lock);
      locked.cause == std::errc::resource_unavailable_try_again) {
    std::cerr << "playtest: another copy of the game is running on the save in " << options.host.dataFolder << '\n';
    return 1;
  }
  Driver driver(options);
  Commands commands(driver);
  // `HasQuit` is tested first, or the loop would wait for another line after `quit`. If the input
  // ends without `quit`, the driver is destroyed without one, and nothing more is saved.
  for (std::string line; !commands.HasQuit() && std::getline(std::cin, line);) {
    std::cout << ToJson(commands.Run(line)) << std::endl;  // the caller waits for it
  }
  return 0;
}

int Main(int argc, char** argv) {
  Driver::Options options;
  CLI::App app("Cinderline with no window: reads commands from standard input and answers each with a line of JSON.");
  app.failure_message(CLI::FailureMessage::help);
  // `required` only asks that the option be there; the check also turns away an empty value. An
  // empty answer from a check means the value is good.
  app.add_option("--data-dir", options.host.dataFolder, "Where the save lives")
      ->required()
      ->check([](const std::string& folder) { return folder.empty() ? "expected a folder" : ""; });
  app.add_option("--seed", options.seed, "Of every random generator");
  app.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.screenSize = ParseSize(text); }, "720x1280 unless set");
  app.add_option_function<std::string>(
      "--now", [&](const std::string& text) { options.now = ParseDate(text); }, "The wall clock at the start");
  app.add_option_function<std::string>(
      "--content", [&](const std::string& folder) { options.contentFolder = DataFolderOf(folder); },
      "Templates and data to use in place of the game's own");
  app.add_flag("--developer", options.host.developer, "The cheat panel, the screenshot keys and the log");
  // Returns from `Main` by itself, with the parser's exit code, on a bad option or a call for
  // help.
  CLI11_PARSE(app, argc, argv);
  return Play(options);
}

}  // namespace
}  // namespace cinder

int main(int argc, char** argv) {
  try {
    return cinder::Main(argc, argv);
  } catch (const std::exception& error) {
    // Takes what `Run` does not turn into an answer, as well as failures while the driver is
    // built.
    std::cerr << error.what() << '\n';
    return 1;
  }
}
