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
  std::optional<Value> records = _file->Read();
  _writer.emplace(*_file);
  if (records) {
    _records = std::move(*records);
  } else if (!_file->ReadFailure()) {
    GameLogger::Log("Создаём новый файл сохранения.");
    _records.Set("Init", true);
    WriteFile();
  }

  if (_file->ReadFailure()) TellThePlayer(*_file->ReadFailure(), true);

  Every(this, AutoSaveIntervalSeconds, [this] {
    SaveEveryone();
    WriteFile(fmt::format("SaveController: автосохранение выполнено (каждые {} с).", AutoSaveIntervalSeconds));
  });
  // The phone may kill the game at any moment once it is out of sight.
  Host::OnFocusLost.Subscribe(this, [this] {
    SaveAllData();
    WaitForWrites();
  });
}

SaveController::~SaveController() { WaitForWrites(); }

void SaveController::WaitForWrites() {
  if (!_writer) return;
  _writer->Wait();
  TakeWritten();
}

void SaveController::RegisterSaveable(Ref<ISaveable> saveable) {
  if (std::ranges::find(_saveables, saveable.get(), &Ref<ISaveable>::get) == _saveables.end())
    _saveables.push_back(saveable);
}

void SaveController::UnregisterSaveable(Ref<ISaveable> saveable) { std::erase(_saveables, saveable.get()); }

bool SaveController::SaveAllData() {
  SaveEveryone();
  return WriteFile();
}

/// Writes nothing itself, though a saveable may ask for its record to go at once: the caller writes the file once
/// all have saved, so that what one saveable granted is never on the disk without what another counted as claimed.
void SaveController::SaveEveryone() {
  const bool wasHolding = std::exchange(_holdingWrites, true);
  std::erase_if(_saveables, [](const Ref<ISaveable>& saveable) { return !saveable.IsAlive(); });
  for (const Ref<ISaveable>& saveable : std::vector(_saveables)) saveable->SaveData();
  _holdingWrites = wasHolding;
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
  if (flush == Flush::Now) WriteFile(fmt::format("SaveController: кэш-файл сохранён на диск после ключа «{}».", key));
}

bool SaveController::WriteFile(std::string onceWritten) {
  if (_holdingWrites || !_writer) return false;
  if (const std::optional<platform::Status>& unread = _file->ReadFailure()) {
    TellThePlayer(*unread, false);
    return false;
  }
  // A list of its own for the writer; what lies below is shared, and the store only ever replaces a record whole.
  _writer->Write(Value::Map(Value::Members(_records.AsMap())), std::move(onceWritten));
  return true;
}

/// Tells of the writes that have finished since the last look.
void SaveController::TakeWritten() {
  std::optional<SaveWriter::Outcome> outcome = _writer->TakeOutcome();
  if (!outcome) return;
  for (const auto& [severity, line] : outcome->lines) Log::Write(severity, line);
  for (const std::string& line : outcome->written) GameLogger::Log(line);
  if (outcome->status) {
    _playerTold = false;
    _notice.clear();  // no longer true
  } else {
    TellThePlayer(outcome->status, false);
  }
}

void SaveController::ReportWrongShape(std::string_view key, const std::vector<std::string>& fields) {
  if (fields.empty()) {
    Log::Warning("The saved record \"{}\" has the wrong shape and reads as its default.", key);
  } else {
    const bool one = fields.size() == 1;
    Log::Warning("In the saved record \"{}\", \"{}\" {} of the wrong shape and {}.", key, fmt::join(fields, "\", \""),
                 one ? "is" : "are", one ? "takes its default" : "take their defaults");
  }
  if (!_file) return;
  if (_writer) _writer->Wait();  // the file is the writer's while it writes
  _file->KeepAsideWhatWasRead();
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
  if (_writer) TakeWritten();
  if (_notice.empty() || !UIFactory::Instance) return;
  MessagePopup::Open(std::exchange(_notice, {}));
}

}  // namespace cinder
