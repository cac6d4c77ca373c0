#include "game/core/save/save_controller.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cerrno>

#include "engine/runtime/host.h"
#include "engine/time/timer.h"
#include "game/core/game_logger.h"
#include "game/core/popups/message_popup.h"
#include "game/core/popups/ui_factory.h"

namespace cinder {

void SaveController::Initialize() {
  if (!ClaimInstance()) return;
  _file.emplace(Host::DataFolder(), SaveFileName);
  if (std::optional<Value> records = _file->Read()) {
    _records = std::move(*records);
  } else if (!_file->ReadFailure()) {
    GameLogger::Log("Создаём новый файл сохранения.");
    _records.Set("Init", true);
    WriteFile();
  }

  if (_file->ReadFailure()) TellThePlayer(*_file->ReadFailure(), true);

  Every(this, AutoSaveIntervalSeconds, [this] {
    if (SaveAllData())
      GameLogger::Log("SaveController: автосохранение выполнено (каждые {} с).", AutoSaveIntervalSeconds);
  });
  Host::OnFocusLost.Subscribe(this, [this] { SaveAllData(); });
}

void SaveController::RegisterSaveable(Ref<ISaveable> saveable) {
  if (std::ranges::find(_saveables, saveable.get(), &Ref<ISaveable>::get) == _saveables.end())
    _saveables.push_back(saveable);
}

void SaveController::UnregisterSaveable(Ref<ISaveable> saveable) { std::erase(_saveables, saveable.get()); }

bool SaveController::SaveAllData() {
  std::erase_if(_saveables, [](const Ref<ISaveable>& saveable) { return !saveable.IsAlive(); });
  for (const Ref<ISaveable>& saveable : std::vector(_saveables)) saveable->SaveData();
  return WriteFile();
}

void SaveController::InOneWrite(const std::function<void()>& changes) {
  const bool wasHolding = std::exchange(_holdingWrites, true);
  changes();
  _holdingWrites = wasHolding;
  SaveAllData();
}

const Value& SaveController::Find(std::string_view key) const {
  static const Value Nothing;
  if (!key.empty()) return _records[key];
  GameLogger::LogError("Ключ пустой — возвращаем значение по умолчанию.");
  return Nothing;
}

void SaveController::Put(std::string_view key, Value record, Flush flush) {
  if (key.empty()) {
    GameLogger::LogError("Ключ для сохранения не может быть пустым.");
    return;
  }
  _records.Set(key, std::move(record));
  if (flush == Flush::Now && WriteFile()) {
    GameLogger::Log("SaveController: кэш-файл сохранён на диск после ключа «{}».", key);
  }
}

bool SaveController::WriteFile() {
  if (_holdingWrites || !_file) return false;
  const platform::Status written = _file->Write(_records);
  if (written) {
    _playerTold = false;
    _notice.clear();  // no longer true
  } else {
    TellThePlayer(written, false);
  }
  return static_cast<bool>(written);
}

void SaveController::ReportWrongShape(std::string_view key, const std::vector<std::string>& fields) {
  if (fields.empty()) {
    Log::Warning("The saved record \"{}\" has the wrong shape and reads as its default.", key);
  } else {
    const bool one = fields.size() == 1;
    Log::Warning("In the saved record \"{}\", \"{}\" {} of the wrong shape and {}.", key, fmt::join(fields, "\", \""),
                 one ? "is" : "are", one ? "takes its default" : "take their defaults");
  }
  if (_file) _file->KeepAsideWhatWasRead();
}

namespace {

/// The system's answer, in a player's words.
std::string_view Why(const platform::Status& trouble) {
  const std::error_code cause = trouble.cause;
  if (cause == std::errc::no_space_on_device || cause == std::errc::file_too_large ||
      cause == std::error_code(EDQUOT, std::generic_category()))
    return "the storage is full";
  if (cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted ||
      cause == std::errc::read_only_file_system)
    return "the game is not allowed to use its folder";
  if (cause == std::errc::io_error) return "the storage reported an error";
  return "something is in the way of the save file";
}

}  // namespace

/// Once for each spell of trouble: the player is warned, not stopped, and the game goes on trying at its usual
/// moments.
void SaveController::TellThePlayer(const platform::Status& trouble, bool reading) {
  if (std::exchange(_playerTold, true)) return;
  // Restarting may not mend it, so nothing here promises that it will.
  _notice = reading
                ? fmt::format("Your saved progress cannot be read: {}. Nothing you do now will be saved.", Why(trouble))
                : fmt::format("Progress cannot be saved: {}. The game keeps trying.", Why(trouble));
}

void SaveController::OnUpdate(Seconds /*deltaTime*/) {
  if (_notice.empty() || !UIFactory::Instance) return;
  MessagePopup::Open(std::exchange(_notice, {}));
}

}  // namespace cinder
