#include "game/core/save/save_controller.h"

#include <algorithm>

#include "engine/runtime/host.h"
#include "engine/time/timer.h"
#include "game/core/game_logger.h"

namespace cinder {

void SaveController::Initialize() {
  if (!ClaimInstance()) return;
  _file.emplace(Host::DataFolder(), SaveFileName);
  if (std::optional<Value> records = _file->Read()) {
    _records = std::move(*records);
  } else {
    GameLogger::Log("Создаём новый файл сохранения.");
    _records.Set("Init", true);
    _file->Write(_records);
  }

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

void SaveController::ReportWrongShape(std::string_view key) {
  Log::Warning("The saved record \"{}\" has the wrong shape and reads as its default.", key);
}

}  // namespace cinder
