#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/command_line.h"
#include "app/game.h"
#include "app/window_loop.h"
#include "platform/files.h"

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
