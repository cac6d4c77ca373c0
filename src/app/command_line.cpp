/*
 * Turns the program's arguments into a CommandLine with the help of CLI11. Callbacks check the
 * folder and the window size while CLI11 parses, and report a bad value by throwing, which ends in
 * the same catch as help and version. That catch prints the text and sets the exit code.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/runtime/host.h"

namespace cinder {
namespace {

constexpr int ShortestSide = 180;
constexpr int LongestSide = 8192;
constexpr int UsageError = 2;

std::optional<int> ParseSide(std::string_view digits) {
  int side = 0;
  const char* end = digits.data() + digits.size();
  // The parse must reach the end, so "720px" is refused at the p. Empty or overflowing digits
  // leave side at 0, which the range check refuses.
  if (std::from_chars(digits.data(), end, side).ptr != end || side < ShortestSide || side > LongestSide) return {};
  return side;
}

}  // namespace

CommandLine CommandLine::Parse(int count, const char* const* arguments, std::ostream& out, std::ostream& errors) {
  CommandLine line;
  const auto setDataFolder = [&](const std::string& folder) {
    if (folder.empty()) throw CLI::ValidationError("--data-dir", "expected a folder");
    line.dataFolder = folder;
  };
  const auto setSize = [&](const std::string& text) {
    line.size = ParseScreenSize(text);
    if (line.size) return;
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", ShortestSide, LongestSide));
  };

  CLI::App app("Cinderline: arm a train, and drive it through enemy lines.", "cinderline");
  app.failure_message(CLI::FailureMessage::help);
  app.add_option_function<std::string>("--data-dir", setDataFolder, "Keep the save in this folder")->type_name("DIR");
  app.add_option_function<std::string>("--size", setSize, "Open the window at this size")->type_name("WxH");
  app.add_flag("--developer", line.developer, "Turn on the cheat panel, the screenshot keys and the log");
  app.add_flag("--check-content", line.checkContent, "Check all content, with no window, and exit");
  app.set_version_flag("--version", fmt::format("Cinderline {}", Host::Version()));
  try {
    app.parse(count, arguments);
  } catch (const CLI::ParseError& stop) {
    // Help and version also arrive as exceptions, with code 0. Every other CLI11 code becomes 2.
    line.exitCode = app.exit(stop, out, errors) == 0 ? 0 : UsageError;
  }
  return line;
}

std::optional<Vec2i> ParseScreenSize(std::string_view text) {
  // Splits at the first x, so "720x1280x2" gives the height "1280x2", which ParseSide refuses.
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return {};
  const std::optional<int> width = ParseSide(text.substr(0, cross));
  const std::optional<int> height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return {};
  return Vec2i{*width, *height};
}

}  // namespace cinder
