#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/value.h"
#include "platform/status.h"

namespace cinder {

class SaveFile;

/// Writes the save file on a thread of its own, so that no frame waits for the disk: turning the records into text,
/// writing them, waiting for the disk and renaming take longer than a frame can spare.
///
/// What it writes is a copy of all the records, taken on the main thread at the moment the write is asked for, so
/// that changes made together in one frame are in one copy: a claimed reward and what it grants, say. Nothing the
/// game changes later reaches that copy. The writes land in the order they were asked for, each whole as `SaveFile`
/// writes it. A copy still waiting its turn gives way to a newer one, which holds everything it held.
///
/// So a write "at once" reaches the disk a few milliseconds after the frame that asked for it. A phone that kills the
/// game in those milliseconds loses everything of that moment together, the reward with its claim, and the game
/// starts from the write before, which it has not yet taken; it never finds one half without the other, nor a save
/// older than one already finished. Losing focus and quitting wait for the writes, since the phone may kill the game
/// right after either.
class SaveWriter {
 public:
  struct Outcome {
    platform::Status status;                              // of the newest write that finished
    std::vector<std::pair<Severity, std::string>> lines;  // logged by every write since the last outcome was taken
    std::vector<std::string> written;                     // the notes of the writes that reached the disk
  };

  explicit SaveWriter(SaveFile& file);
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;
  /// Finishes every write it was given.
  ~SaveWriter();

  /// `records` must share no list or map with anything that may change it. `note`, if any, comes back in the outcome
  /// once these records are on the disk, by this write or a newer one that took its place.
  void Write(Value records, std::string note = {});
  /// Until every write asked for has finished. The file is then the main thread's until the next `Write`.
  void Wait();
  /// What the writes that finished since the last call came to; empty when none did.
  std::optional<Outcome> TakeOutcome();

 private:
  void Run();

  SaveFile& _file;  // the writer's while it writes, else the main thread's
  std::mutex _mutex;
  std::condition_variable _changed;
  // Guarded by `_mutex`.
  std::optional<Value> _waiting;
  std::vector<std::string> _waitingNotes;
  bool _writing = false;
  bool _stopping = false;
  std::optional<Outcome> _outcome;

  std::thread _thread;  // last, so that it starts with all of the above ready
};

}  // namespace cinder
