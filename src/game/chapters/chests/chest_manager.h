#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/single_instance.h"
#include "game/chapters/chests/chest_config.h"
#include "game/core/save/save_controller.h"

namespace cinder {

class ChapterManager;
class ChestUI;

/// Which chests of one chapter number are open, as saved.
struct ChestChapterState {
  int chapterNumber = 0;
  std::vector<bool> openedFlags;

  void Describe(Fields& fields);
};

/// The chests that levels won in a chapter earn. They go by the chapter's number, so every cycle brings fresh ones.
class ChestManager : public Component, public SingleInstance<ChestManager>, public ISaveable {
 public:
  static constexpr std::string_view SAVE_KEY = "ChestsState";

  /// The slot, and the chest that has been opened.
  Signal<int, int> OnChestStateChanged;

  void Describe(Fields& fields) override;
  void Validate() override;
  void Initialize(ChapterManager& chapters);
  void SaveData() override;
  void LoadData() override;

  /// The last row serves every later number.
  const ChapterChestsConfig& GetConfigByNumber(int chapterNumber) const;
  /// Levels to win; always within the chapter's length.
  int GetEffectiveRequiredLevel(int slot, int chest) const;
  bool IsChestOpened(int slot, int chest) const;
  bool IsChestAvailable(int slot, int chest) const;

  /// These two are about the selected chapter.
  bool CanOpenChest(int chest) const;
  /// Shows the rewards. The chest counts as open once they are claimed.
  void TryOpenChest(int chest);

 private:
  const std::vector<ChestConfig>& RowOf(int slot) const;
  int SelectedSlot() const;
  /// Gives every chapter now on the map one flag for each of its chests.
  void BuildRuntimeSlots();
  void OnChapterSwitched(int slot);
  void RebuildUIForChapter(int slot);
  void RefreshUI();
  void ShowChestRewardsPopup(int slot, int chest, const Rewards& rewards);
  void OnClaimAll(int slot, int chapterNumber, int chest);

  std::vector<const ChapterChestsConfig*> _chaptersConfigs;  // by chapter number, from 1
  EquipmentProgressionSystem* _equipmentProgressionSystem = nullptr;
  const Template* chestUIPrefab = nullptr;
  Ref<Object> chestUIContainer;
  std::vector<Vec2> chestLocalPositions;  // canvas units, for each chest of a row

  Ref<ChapterManager> _chapters;
  std::map<int, std::vector<bool>> _allChestStates;  // by chapter number
  std::vector<Ref<ChestUI>> _spawnedChestUIs;
};

}  // namespace cinder
