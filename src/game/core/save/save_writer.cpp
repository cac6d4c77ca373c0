/*
 * Passes records from the main thread to a writing thread through a single slot, and results back
 * through `_outcome`, all under one mutex. One condition variable signals both new work and
 * finished work, so each waiter checks its own condition.
 */
#include "game/core/save/save_writer.h"

#include <algorithm>
#include <iterator>

#include "game/core/save/save_file.h"

namespace cinder {

SaveWriter::SaveWriter(SaveFile& file) : _file(file), _thread([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  _thread.join();
}

void SaveWriter::Write(Value records, std::string note) {
  {
    const std::lock_guard lock(_mutex);
    // Records are replaced but notes pile up: if B waits while A is being written and C arrives,
    // only C is written, and the notes of both B and C come back with it.
    _waiting = std::move(records);
    if (!note.empty()) _waitingNotes.push_back(std::move(note));
  }
  _changed.notify_all();
}

void SaveWriter::Wait() {
  std::unique_lock lock(_mutex);
  // Both are checked because the slot is already empty while its records are being written.
  _changed.wait(lock, [this] { return !_waiting && !_writing; });
}

std::optional<SaveWriter::Outcome> SaveWriter::TakeOutcome() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_outcome, std::nullopt);
}

void SaveWriter::Run() {
  // The log belongs to the main thread, which writes these lines when it takes the outcome.
  std::vector<std::pair<Severity, std::string>> lines;
  Log::RedirectThisThread(
      [&lines](Severity severity, std::string_view line) { lines.emplace_back(severity, std::string(line)); });
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _waiting || _stopping; });
    if (!_waiting) break;  // stopping, with nothing left to write
    Value records = std::move(*_waiting);
    _waiting.reset();
    std::vector<std::string> notes = std::exchange(_waitingNotes, {});
    _writing = true;
    // Unlocked for the slow part, so that `Write` and `TakeOutcome` need not wait for the disk.
    lock.unlock();
    platform::Status status = _file.Write(records);
    records = Value();
    lock.lock();
    _writing = false;
    if (!_outcome) _outcome.emplace();
    if (status) std::ranges::move(notes, std::back_inserter(_outcome->written));
    _outcome->status = std::move(status);
    std::ranges::move(lines, std::back_inserter(_outcome->lines));
    lines.clear();
    _changed.notify_all();
  }
  Log::RedirectThisThread({});
}

}  // namespace cinder
