/*
 * Treats a save as one map of records: the constructor reads and parses it, the `Put` family
 * changes the copy in memory, and the disk sees nothing until `Write`.
 */
#include "playtest/prepared_save.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/json.h"
#include "game/adverts/ads_service.h"
#include "game/core/save/save_controller.h"
#include "platform/files.h"

namespace cinder {

// `_path` must stay declared ahead of `_records`, because members are initialised in that order
// and the read needs the path.
PreparedSave::PreparedSave(const std::string& dataFolder)
    : _path(fmt::format("{}/{}", dataFolder, SaveController::SaveFileName)),
      _records(ParseJson(platform::ReadFile(_path).value_or(R"({"Init": true})"))) {}

PreparedSave& PreparedSave::Put(std::string_view key, const Value& record) {
  _records.Set(key, record);
  return *this;
}

PreparedSave& PreparedSave::SkipTutorial(std::initializer_list<TrainingStage> pending) {
  int mask = 0;
  for (const TrainingStage stage : MembersOf<TrainingStage>()) {
    // One bit for each lesson that is done: with stages 0, 1 and 2, and 1 pending, the mask is 1 +
    // 4 = 5.
    if (std::ranges::count(pending, stage) == 0) mask |= 1 << static_cast<int>(stage);
  }
  return Put("TutorialProgress", mask);
}

PreparedSave& PreparedSave::SwitchOffInterstitials() { return Put(AdsService::KEY_NO_INTER, true); }

void PreparedSave::Write() const {
  if (!platform::WriteFileDurably(_path, ToJson(_records))) throw std::runtime_error("cannot write " + _path);
}

}  // namespace cinder
