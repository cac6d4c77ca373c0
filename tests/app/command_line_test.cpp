/*
 * Checks the three outcomes of parsing a command line: no exit code when the game should start, 0
 * after help or version, and 2 with the usage on the error stream.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include <sstream>

namespace cinder {
namespace {

class Launching : public testing::Test {
 protected:
  // Empties both streams first, so a loop sees only the latest call's output. The program name
  // goes in front, as in a real `argv`.
  CommandLine With(std::vector<const char*> arguments) {
    out.str("");
    errors.str("");
    arguments.insert(arguments.begin(), "cinderline");
    return CommandLine::Parse(static_cast<int>(arguments.size()), arguments.data(), out, errors);
  }

  std::ostringstream out;
  std::ostringstream errors;
};

TEST_F(Launching, GoodOptionsStartTheGame) {
  const CommandLine line = With({"--size", "720x1600", "--data-dir", "my saves", "--developer"});
  EXPECT_FALSE(line.exitCode);
  EXPECT_EQ(line.size, Vec2i(720, 1600));
  EXPECT_EQ(line.dataFolder, "my saves");
  EXPECT_TRUE(line.developer);
}

TEST_F(Launching, HelpAndVersionAnswerAndSucceed) {
  for (const char* option : {"--help", "--version"}) {
    EXPECT_EQ(With({option}).exitCode, 0);
    EXPECT_THAT(out.str(), testing::HasSubstr("Cinderline"));
  }
}

TEST_F(Launching, ABadOptionPrintsTheUsageAndFails) {
  // An unknown option, a stray word, a missing value, then sizes that are incomplete, zero,
  // negative, overlong or too big for an `int`.
  for (const char* option : {"--fast", "stray", "--data-dir", "--size=720", "--size=720x", "--size=0x0",
                             "--size=-720x1280", "--size=720x1280x3", "--size=99999999999x1280"}) {
    EXPECT_EQ(With({option}).exitCode, 2) << option;
    EXPECT_THAT(errors.str(), testing::HasSubstr("Usage: cinderline")) << option;
  }
}

}  // namespace
}  // namespace cinder
