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

}  // namespace

std::optional<Value> SaveFile::Read() {
  std::optional<Value> records = TryRead(_path);
  if (!records) {
    records = TryRead(PreviousPath());
    if (records && _unreadable.empty())
      Log::Warning("The save file {} is missing. The game starts from the previous save.", _path);
  }
  for (const std::string& path : _unreadable) {
    Log::Error("The save file {} cannot be read and is set aside. The game starts {}.", path,
               records ? "from the previous save" : "afresh");
  }
  if (const platform::Status status = SetAsideUnreadable(); !status) Log::Error("{}", status.error);
  return records;
}

bool SaveFile::Write(const Value& records) {
  std::string text = ToJson(records, 1);
  platform::Status status = SetAsideUnreadable();
  if (status) status = platform::CreateFolders(_folder);
  if (status) status = platform::WriteFileDurably(_path, text);
  if (!status) {
    Log::Error("The game could not be saved: {}", status.error);
    return false;
  }
  // Copied rather than renamed, so that there is no moment without a save file.
  if (!_lastGood.empty() && _lastGood != text) status = platform::ReplaceFile(PreviousPath(), _lastGood);
  if (!status) Log::Warning("The previous save could not be kept: {}", status.error);
  _lastGood = std::move(text);
  return true;
}

std::optional<Value> SaveFile::TryRead(const std::string& path) {
  if (!platform::Exists(path)) return std::nullopt;
  const std::string text = platform::ReadFile(path).value_or("");
  std::optional<Value> records = ParseRecords(text);
  if (records) {
    _lastGood = text;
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
