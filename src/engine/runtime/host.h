#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/current.h"
#include "engine/base/signal.h"

namespace cinder {

/// What the game knows of, and can ask of, whatever runs it: the real window, or the play driver.
class Host : public Current<Host> {
 public:
  struct Options {
    std::string dataFolder;  // where saves go; it may not exist yet, or not be writable
    bool developer = false;  // the cheat panel, the screenshot keys and the log
    bool online = false;     // whether anything may reach beyond this machine
    std::function<bool(const std::string& url)> openUrl;
    std::function<bool(const std::string& path)> captureScreen;
  };

  explicit Host(Options options) : _options(std::move(options)) {}

  static const std::string& DataFolder() { return Get()._options.dataFolder; }
  static bool IsDeveloper() { return Get()._options.developer; }
  static bool IsOnline() { return Get()._options.online; }
  static std::string_view Version();

  /// Opens an http or https page in the player's browser. False if it was not opened.
  static bool OpenUrl(const std::string& url) { return Get()._options.openUrl && Get()._options.openUrl(url); }
  /// Draws the screen into a PNG file. False if that failed.
  static bool CaptureScreen(const std::string& path) {
    return Get()._options.captureScreen && Get()._options.captureScreen(path);
  }

  /// Just before `OnFocusLost`: the moment to settle whatever the save should hold.
  static inline Signal<> OnLosingFocus;
  /// The player has left, perhaps for good: closing the game raises this too.
  static inline Signal<> OnFocusLost;
  static inline Signal<> OnFocusGained;
  /// A key that no input field took, by name: "Q", "Escape".
  static inline Signal<std::string_view> OnKey;

 private:
  Options _options;
};

}  // namespace cinder
