#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace cinder {

enum class Severity { Info, Warning, Error };

/// The engine's log. Game code goes through `GameLogger`, which can be switched off.
class Log {
 public:
  using Sink = std::function<void(Severity, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  /// A muted line is not printed, but it is counted and a sink still hears it.
  static void Write(Severity severity, std::string_view line, bool muted = false);
  /// Error lines since the process began, muted ones included.
  static int ErrorCount();
  /// Sends every line to `sink` in place of the platform's log; an empty sink ends that. Returns the sink before.
  static Sink Redirect(Sink sink);
  /// Sends the lines written on the calling thread to `sink` alone, uncounted, until an empty sink ends that: for a
  /// thread that hands its lines to the main one, which then writes them.
  static void RedirectThisThread(Sink sink);
};

/// Stops the program over a broken promise of the code itself. Never for bad input.
[[noreturn]] void Fatal(std::string_view reason);

}  // namespace cinder
