#pragma once

#include <string>

#include "playtest/driver.h"

namespace cinder {

/// Carries out the lines of a playtest script. docs/playtest.md lists the commands.
class Commands {
 public:
  explicit Commands(Driver& driver) : _driver(driver) {}

  /// Answers `{"ok": true, ...}`, or `{"ok": false, "error": ...}` for a line that could not be carried out.
  Value Run(const std::string& line);
  bool HasQuit() const { return _hasQuit; }

 private:
  class Arguments;
  Value Dispatch(const std::string& command, Arguments& arguments);

  Driver& _driver;
  bool _hasQuit = false;
};

}  // namespace cinder
