/*
 * Routes the game's log lines, plain or formatted, to the engine log with a severity. The
 * formatting overloads build the text and hand it to the plain ones, which all end in `Write`.
 */
#pragma once

#include <string_view>
#include <utility>

#include "engine/base/current.h"
#include "engine/base/log.h"

namespace cinder {

/// The game's log, which developer mode switches on. Each call takes a line, or a format and its arguments.
class GameLogger {
 public:
  static inline PerGame<bool> IsEnabled{true};

  static void Log(std::string_view line) { Write(Severity::Info, line); }
  static void LogWarning(std::string_view line) { Write(Severity::Warning, line); }
  static void LogError(std::string_view line) { Write(Severity::Error, line); }

  // Asking for at least one argument sends a lone string to the plain overload, where braces are
  // ordinary text.
  template <class First, class... Rest>
  static void Log(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Log(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
  }
  template <class First, class... Rest>
  static void LogWarning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    LogWarning(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
  }
  template <class First, class... Rest>
  static void LogError(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    LogError(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
  }

 private:
  // The switch is read on each call, after any formatting is done, so turning logging off does not
  // save that cost.
  static void Write(Severity severity, std::string_view line) { cinder::Log::Write(severity, line, !IsEnabled); }
};

}  // namespace cinder
