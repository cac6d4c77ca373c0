#pragma once

#include <optional>

#include "engine/scene/single_instance.h"
#include "engine/time/routine.h"
#include "game/core/save/save_controller.h"
#include "game/raid/raid_analytics.h"
#include "game/raid/raid_save_data.h"
#include "game/raid/raid_tutorial.h"
#include "game/tutorial/tutorial_manager.h"

namespace cinder {

class BulletPoolManager;
class ChapterManager;
class DamageTextPoolManager;
class EffectPoolManager;
class EquipmentProgressionSystem;
class InventorySystem;
class LevelLoader;
class RaidEconomyController;
class RaidRewardCalculator;
class TrainPlayer;
class TransitionManager;

enum class RaidOutcome { None, Victory, Defeat };

/// The game's main loop: garage, level, garage, level, until the chapter is won or the train is lost.
/// The loop is in raid_manager.cpp; saving a raid and resuming it are in raid_resumption.cpp.
class RaidManager : public Component, public SingleInstance<RaidManager>, public ISaveable {
 public:
  static constexpr int MaxDoubleAdsPerRaid = 3;
  static constexpr int MaxRefreshAdsPerRaid = 5;
  static constexpr std::string_view RAID_SAVE_KEY = "RaidSaveData";

  void Describe(Fields& fields) override;
  void Initialize(ChapterManager& chapterManager, InventorySystem& inventory, TrainPlayer& trainPlayer);

  static RaidPhase CurrentPhase() { return RaidContext::Get().phase; }
  LevelLoader& Loader() const { return *_levelLoader; }
  RaidEconomyController& RaidEconomies() const { return *_raidEconomies; }

  /// Resumes the saved raid, if there is one, in place of starting anew.
  void StartNewRaid();
  /// Back to the lobby at once, with no rewards.
  void AbortRaid();
  /// Sets the phase and does nothing else.
  static void ResetPhase() { RaidContext::Get().phase = RaidPhase::Garage; }
  void ClaimRaidCoinAdReward(int reward);

  // The record is written only at the raid's own moments, so the manager does not register with the save store.
  bool IsSavedRaid() const { return currentRaidSaveData.saved; }
  void SaveRaidState();
  /// The raid is over: its record goes, and so do the loadout's slots that an advert opened for it.
  void ClearRaidState();
  void SaveData() override { SaveRaidState(); }
  void LoadData() override { LoadRaidState(); }

 private:
  void SetUpRaid();
  Routine ArriveInFirstGarage();
  void SwitchPhase(RaidPhase phase);

  void HandleGaragePhase();
  void OnRefreshButtonClicked();
  void ShowInsufficientRaidCoinPopup() const;
  void OnAdRandomDoubleSlotWatched();
  void OnStartMissionButtonClicked();

  Routine HandleLevelPhase();
  Routine RevealLevel();
  void OnLevelVictoryHandler();
  void OnReachedDestinationHandler();
  void HandleLevelVictory();
  Routine ExitLevelAfter(Seconds delay);
  Routine ResetRaidToGarage();
  void OnPlayerDeathHandler();
  void ShowSecondChancePanel();
  void Resurrect();

  void ShowWinPanel();
  void ShowLosePanel(Seconds delay) { ShowRewardPanel(/*won=*/false, delay); }
  void ShowRewardPanel(bool won, Seconds delay);
  void OnSuccessChapterCompleted(int chapterIndex);
  /// Of every level, won or lost.
  void EndRaid(bool success);
  Routine HandleCompletedPhase();
  void FinishRaidAndReturnToBattle();

  void LoadRaidState();
  void ForceSaveRaidState();
  /// Removes the record alone, as a wreck does: a repair may yet carry the raid on.
  void ClearRaidRecord();
  void DisableTutorialSaves() { _skipTutorialSave = false; }
  void OnTutorialStageCompleted(TrainingStage stage);
  Routine ContinueRaid();
  void ApplyRaidState();

  Ref<RaidUIHandler> _raidUIHandler;
  Ref<TransitionManager> _transitionManager;
  Ref<BulletPoolManager> _bulletPoolManager;
  Ref<DamageTextPoolManager> _damageTextPoolManager;
  Ref<EffectPoolManager> _effectPoolManager;
  Ref<RaidEconomyController> _raidEconomies;
  Ref<RaidRewardCalculator> _rewardCalculator;
  EquipmentProgressionSystem* _progression = nullptr;
  bool _skipTutorialSave = false;  // until the garage lessons are over, only their checkpoints are saved

  Ref<ChapterManager> _chapterManager;
  Ref<InventorySystem> _inventory;
  Ref<TrainPlayer> _trainPlayer;
  Ref<LevelLoader> _levelLoader;
  std::optional<RaidTutorial> _tutorial;
  RaidAnalytics _analytics;
  RaidSaveData currentRaidSaveData;  // as last loaded or written
  Scope _pending;                    // all that the raid is waiting for; leaving the raid ends it
  RaidOutcome _raidOutcome = RaidOutcome::None;
  int _doubleAdsCount = 0;
  int _refreshAdUsedCount = 0;
  bool _hasResurrectionChance = false;
  bool _levelUndecided = false;  // from the train's departure until it has won or the raid is over
  bool _wonWhileDead = false;
};

}  // namespace cinder
