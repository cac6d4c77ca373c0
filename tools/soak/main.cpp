/*
 * Takes a trial's name, count and seed from the command line, runs that one trial in a folder of
 * its own, and turns an exception into a line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "soak/trials.h"

int main(int argc, char** argv) {
  std::string trial;
  std::string folder;
  uint64_t seed = 1;
  int count = 0;
  CLI::App app("One trial of the soak; scripts/soak runs them all.");
  app.add_option("trial", trial)->required()->check(CLI::IsMember({"monkey", "saves", "raids", "kills"}));
  app.add_option("count", count, "Of actions, saves, raids or kills")->required()->check(CLI::PositiveNumber);
  app.add_option("seed", seed);
  app.add_option("--scratch", folder, "Saves go into a folder of their own beneath this one")->required();
  CLI11_PARSE(app, argc, argv);
  // Trial and seed are both in the name, so runs with other seeds keep apart: "raids" with seed 7
  // under `out` goes to `out/raids-7`.
  folder = fmt::format("{}/{}-{}", folder, trial, seed);

  try {
    if (trial == "monkey") cinder::LetTheMonkeyPlay(folder, seed, count);
    if (trial == "saves") cinder::BootMutatedSaves(folder, seed, count);
    if (trial == "kills") cinder::KillAsRewardsAreClaimed(folder, seed, count);
    if (trial == "raids") {
      const auto holdings = cinder::PlayRaidsInOneRun(folder, seed, count);
      // Index 9 is raid 10, so 25 raids print lines for 10 and 20, and fewer than 10 print none.
      for (size_t raid = 9; raid < holdings.size(); raid += 10) {
        std::cout << fmt::format("after raid {:3}: {} objects, {} subscriptions, {} KiB of heap\n", raid + 1,
                                 holdings[raid].objects, holdings[raid].subscriptions, holdings[raid].heapBytes / 1024);
      }
    }
  } catch (const std::exception& failure) {
    std::cerr << fmt::format("FAILED: soak {} {} {}: {}\n", trial, count, seed, failure.what());
    return 1;
  }
}
