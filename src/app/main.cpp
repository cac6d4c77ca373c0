#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/command_line.h"
#include "app/game.h"
#include "app/window_loop.h"
#include "platform/files.h"
#include "platform/window.h"

namespace cinder {
namespace {

int Fail(std::string_view reason) {
  std::cerr << "cinderline: " << reason << '\n';
  return EXIT_FAILURE;
}

int ReportOnContent() {
  const std::vector<std::string> faults = CheckContent();
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  if (!faults.empty()) return EXIT_FAILURE;
  std::cout << "The content is sound.\n";
  return EXIT_SUCCESS;
}

int Play(const CommandLine& line) {
  const std::optional<std::string> dataFolder = line.dataFolder ? line.dataFolder : platform::DefaultDataFolder();
  if (!dataFolder) return Fail("there is no folder to keep the save in; name one with --data-dir");
  // Two copies on one save would each write over the other's progress. A folder that cannot be locked at all (it
  // cannot be written to) is let be: the game says so when it first fails to save.
  std::optional<platform::FolderLock> lock;
  if (const platform::Status locked = platform::FolderLock::Take(*dataFolder, lock);
      locked.cause == std::errc::resource_unavailable_try_again) {
    const std::string message = fmt::format(
        "Cinderline is already running on the save in {}. Close the other copy first, or give this one another "
        "folder with --data-dir.",
        *dataFolder);
    platform::ShowErrorBox("Cinderline is already running", message);
    return Fail(message);
  }
  WindowLoop({.dataFolder = *dataFolder, .size = line.size, .developer = line.developer}).Run();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace cinder

int main(int argc, char** argv) {
  try {
    const auto line = cinder::CommandLine::Parse(argc, argv, std::cout, std::cerr);
    if (line.exitCode) return *line.exitCode;
    return line.checkContent ? cinder::ReportOnContent() : cinder::Play(line);
  } catch (const std::exception& error) {
    return cinder::Fail(error.what());
  }
}
