#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/value.h"
#include "game/tutorial/training_stage.h"

namespace cinder {

/// The save of a data folder, changed from outside so that the next launch begins part of the way through the game.
class PreparedSave {
 public:
  /// Begins with what the folder holds, or with a new player's save.
  explicit PreparedSave(const std::string& dataFolder);

  const Value& Records() const { return _records; }
  PreparedSave& Put(std::string_view key, const Value& record);
  /// Every lesson has been had, but for those in `pending`.
  PreparedSave& SkipTutorial(std::initializer_list<TrainingStage> pending = {});
  PreparedSave& SwitchOffInterstitials();
  /// Throws if it cannot.
  void Write() const;

 private:
  std::string _path;
  Value _records;
};

}  // namespace cinder
