#include "game/core/save/save_file.h"

#include "engine/base/log.h"
#include "engine/content/content_error.h"
#include "engine/content/json.h"
#include "platform/files.h"

namespace cinder {
namespace {

std::optional<Value> ParseRecords(const std::string& text) {
  try {
    Value records = ParseJson(text);
    return records.IsMap() ? std::optional(std::move(records)) : std::nullopt;
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

std::string UnusedNameBeside(const std::string& path) {
  for (int number = 1;; ++number) {
    std::string name = fmt::format("{}.unreadable-{}", path, number);
    if (!platform::Exists(name)) return name;
  }
}

/// No file there, which is no fault: the first run, or a folder that is yet to be made.
bool IsMissing(const platform::Status& status) {
  return status.cause == std::errc::no_such_file_or_directory || status.cause == std::errc::not_a_directory;
}

}  // namespace

std::optional<Value> SaveFile::Read() {
  std::optional<Value> records = TryRead(_path);
  if (!records) {
    records = TryRead(PreviousPath());
    if (records && _unreadable.empty() && !_readFailure)
      Log::Warning("The save file {} is missing. The game starts from the previous save.", _path);
  }
  if (_readFailure) {
    // It may be whole and only out of reach for now: a folder's rights, a disk that failed once. Setting it aside or
    // writing a new game over it could lose it for good.
    Log::Error("The save cannot be read: {}. Nothing is changed on the disk, and the game does not save.",
               _readFailure->error);
    return records;
  }
  for (const std::string& path : _unreadable) {
    Log::Error("The save file {} cannot be read and is set aside. The game starts {}.", path,
               records ? "from the previous save" : "afresh");
  }
  if (const platform::Status status = SetAsideUnreadable(); !status) Log::Error("{}", status.error);
  return records;
}

platform::Status SaveFile::Write(const Value& records) {
  if (_readFailure) return *_readFailure;
  std::string text = ToJson(records, 1);
  platform::Status status = SetAsideUnreadable();
  if (status) status = platform::CreateFolders(_folder);
  if (status) status = platform::WriteFileDurably(_path, text);
  if (!status) {
    Log::Error("The game could not be saved: {}", status.error);
    return status;
  }
  // Copied rather than renamed, so that there is no moment without a save file.
  platform::Status kept;
  if (!_lastGood.empty() && _lastGood != text) kept = platform::ReplaceFile(PreviousPath(), _lastGood);
  if (!kept) Log::Warning("The previous save could not be kept: {}", kept.error);
  _lastGood = std::move(text);
  return {};
}

void SaveFile::KeepAsideWhatWasRead() {
  if (_keptAside || _readFailure || _readPath.empty()) return;
  _keptAside = true;
  const std::string name = UnusedNameBeside(_readPath);
  if (const platform::Status status = platform::WriteFileDurably(name, _readText); !status) {
    Log::Error("The damaged save could not be kept: {}", status.error);
  } else {
    Log::Warning("The save held a damaged record; a copy of it as it was is kept in {}.", name);
  }
}

std::optional<Value> SaveFile::TryRead(const std::string& path) {
  std::string text;
  if (const platform::Status status = platform::ReadFile(path, text); !status) {
    if (!IsMissing(status) && !_readFailure) _readFailure = status;
    return std::nullopt;
  }
  std::optional<Value> records = ParseRecords(text);
  if (records) {
    _lastGood = text;
    _readPath = path;
    _readText = std::move(text);
  } else {
    _unreadable.push_back(path);
  }
  return records;
}

platform::Status SaveFile::SetAsideUnreadable() {
  for (; !_unreadable.empty(); _unreadable.pop_back()) {
    const std::string& path = _unreadable.back();
    if (!platform::Exists(path)) continue;
    if (platform::Status status = platform::Rename(path, UnusedNameBeside(path)); !status) return status;
  }
  return {};
}

}  // namespace cinder
