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

  /// The records of the newest file that can be read, if any. A file whose text does not parse is set aside under
  /// another name. A file that is there but cannot be read at all is left alone, and then nothing is ever written.
  std::optional<Value> Read();
  /// Fails, with an error line, if the records did not reach the disk.
  platform::Status Write(const Value& records);
  /// Keeps a copy of the text that `Read` loaded, under another name, for a file that parsed but held a damaged
  /// record. Once a run; not after a failed read.
  void KeepAsideWhatWasRead();

  /// Why the save could not be read, if that is so: the game then saves nothing.
  const std::optional<platform::Status>& ReadFailure() const { return _readFailure; }

 private:
  std::string PreviousPath() const { return _path + ".previous"; }
  std::optional<Value> TryRead(const std::string& path);
  platform::Status SetAsideUnreadable();

  std::string _folder;
  std::string _path;
  std::vector<std::string> _unreadable;  // files still to be set aside; nothing is written until they are
  std::string _lastGood;                 // the text last read or written
  std::string _readPath;                 // the file that `Read` loaded, and its text
  std::string _readText;
  bool _keptAside = false;
  std::optional<platform::Status> _readFailure;
};

}  // namespace cinder
