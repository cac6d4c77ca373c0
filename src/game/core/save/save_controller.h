#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/single_instance.h"
#include "game/core/save/save_file.h"
#include "game/core/save/save_writer.h"

namespace cinder {

/// A component or asset with records in the save file.
class ISaveable {
 public:
  virtual ~ISaveable() = default;

  virtual void SaveData() = 0;
  virtual void LoadData() = 0;
};

/// When a record goes to the disk: with the next write of the whole file, or at once.
enum class Flush { Later, Now };

/// The store of all saved state: named records, kept in memory and written as one file every two minutes of game
/// time, when the game loses focus, and on demand. A record is anything that a field may be; see `Fields`.
///
/// The file is written off the main thread (`SaveWriter`): a write asked for takes a copy of every record in that
/// frame, and the copy reaches the disk within milliseconds. "At once" means that: what is saved together, as in
/// `InOneWrite`, reaches the disk together or, if the game is killed first, not at all. Losing focus waits until the
/// disk has it. A failed write is told to the player from the main thread, in a later frame.
class SaveController : public Component, public SingleInstance<SaveController> {
 public:
  ~SaveController() override;

  static constexpr std::string_view SaveFileName = "SaveFile.es3";
  static constexpr Seconds AutoSaveIntervalSeconds = 120;

  void Initialize();

  /// `fallback` if the record is missing, cleared or of the wrong shape; it also fills in missing fields.
  /// Only the shape is checked: lengths, ranges and enumerations are the owner's to check.
  /// A field of the wrong shape falls back alone, and the rest of its record loads. Either way the file as it was
  /// read is kept aside, and the record as it was made good goes to the disk with the next write, so that a record
  /// its owner seldom writes is not found damaged, and kept aside again, at every launch.
  template <class T>
  T LoadData(std::string_view key, T fallback = T()) {
    const Value& record = Find(key);
    if (record.IsNull()) return fallback;
    std::vector<std::string> fallenBack;
    std::optional<T> loaded = FromValue<T>(record, fallback, &fallenBack);
    if (loaded && fallenBack.empty()) return std::move(*loaded);
    ReportWrongShape(key, fallenBack);
    T madeGood = loaded ? std::move(*loaded) : std::move(fallback);
    Put(key, ToValue(madeGood), Flush::Later);
    return madeGood;
  }
  /// An empty `optional` clears the record.
  template <class T>
  void SaveData(std::string_view key, const T& record, Flush flush = Flush::Later) {
    Put(key, ToValue(record), flush);
  }

  /// A saveable leaves the list by itself when it is destroyed.
  void RegisterSaveable(Ref<ISaveable> saveable);
  void UnregisterSaveable(Ref<ISaveable> saveable);
  /// Has every registered saveable save, in order of registration, and writes the file. False if the file cannot be
  /// written at all; whether the write itself worked is known later.
  bool SaveAllData();
  /// Until every write asked for is on the disk, or has failed and been reported.
  void WaitForWrites();
  /// Makes changes that must reach the disk together or not at all: no flush happens until the last is made.
  void InOneWrite(const std::function<void()>& changes);

 private:
  const Value& Find(std::string_view key) const;
  void Put(std::string_view key, Value record, Flush flush);
  void OnUpdate(Seconds deltaTime) override;
  void SaveEveryone();
  bool WriteFile(std::string onceWritten = {});
  void ReportWrongShape(std::string_view key, const std::vector<std::string>& fields);
  void TellThePlayer(const platform::Status& trouble, bool reading);
  void TakeWritten();

  std::optional<SaveFile> _file;
  std::optional<SaveWriter> _writer;  // after `_file`, so that it finishes its writes before the file goes
  Value _records;
  std::vector<Ref<ISaveable>> _saveables;
  bool _holdingWrites = false;
  bool _playerTold = false;  // of the trouble that stops the game from saving, since it last saved
  std::string _notice;       // for the player, once there is a screen to show it on
};

}  // namespace cinder
