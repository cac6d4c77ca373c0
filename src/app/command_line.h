#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/maths.h"

namespace cinder {

/// What the game was started with.
struct CommandLine {
  /// Help and the version go to `out`; a bad option goes to `errors`, with the usage. Each of these sets `exitCode`.
  static CommandLine Parse(int count, const char* const* arguments, std::ostream& out, std::ostream& errors);

  std::optional<int> exitCode;  // set when there is nothing more to do
  std::optional<std::string> dataFolder;
  std::optional<Vec2i> size;
  bool developer = false;
  bool checkContent = false;
};

/// "720x1280". Empty unless both sides are from 180 to 8192.
std::optional<Vec2i> ParseScreenSize(std::string_view text);

}  // namespace cinder
