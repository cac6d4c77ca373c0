#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace cinder {

/// The base of tests that run frames. It has a data folder of its own and keeps the log, and the test fails if an error
/// line is logged that it did not claim with `TakeErrors`.
class DrivenTest : public testing::Test {
 protected:
  DrivenTest();
  ~DrivenTest() override;

  /// Begins a game with `options`. One that is running dies suddenly first, and its wall clock carries over.
  void Launch();
  /// Sudden death: nothing more is saved.
  void Kill();

  /// The error lines since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
  /// Whether any line so far, of any severity, contains `part`.
  bool Logged(std::string_view part) const;

  /// Makes the entries of a content file, written in the test, known as "test/<entry>".
  static void Define(std::string_view json) { Content::Get().AddFile("test", json); }
  /// A running copy of a template: an id, or a definition in JSON.
  static Object& Make(std::string_view idOrJson, Object* parent = nullptr);

  TempFolder dataFolder;
  Driver::Options options;
  std::optional<Driver> player;

 private:
  Log::Sink _sinkBefore;
  std::vector<std::string> _lines;
  std::vector<std::string> _errors;
};

/// The engine with all of the game's types and content, and an empty scene.
class EngineTest : public DrivenTest {
 protected:
  EngineTest() {
    options.boot = false;
    Launch();
  }
};

}  // namespace cinder
