#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/value.h"
#include "platform/status.h"

namespace cinder {

/// The save file on the disk, and the previous good one beside it. Whenever the process dies, one of the two loads.
/// Trouble is logged whether or not the game's log is on, since it costs the player progress.
class SaveFile {
 public:
  SaveFile(const std::string& folder, std::string_view name)
      : _folder(folder), _path(folder + "/" + std::string(name)) {}

  /// The records of the newest file that can be read, if any. A file that cannot is set aside under another name.
  std::optional<Value> Read();
  /// False, with an error line, if the records did not reach the disk.
  bool Write(const Value& records);

 private:
  std::string PreviousPath() const { return _path + ".previous"; }
  std::optional<Value> TryRead(const std::string& path);
  platform::Status SetAsideUnreadable();

  std::string _folder;
  std::string _path;
  std::vector<std::string> _unreadable;  // files still to be set aside; nothing is written until they are
  std::string _lastGood;                 // the text last read or written
};

}  // namespace cinder
