// The half of RaidManager that saves a raid and picks it up again.

#include "game/cards/card_inventory.h"
#include "game/cards/card_manager.h"
#include "game/core/game_logger.h"
#include "game/core/popups/ui_factory.h"
#include "game/garage/inventory_system.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/levels/level_loader.h"
#include "game/raid/popups/raid_state_loader_popup.h"
#include "game/raid/raid_economy_controller.h"
#include "game/raid/raid_manager.h"
#include "game/raid/raid_ui_handler.h"
#include "game/raid/transition_manager.h"
#include "game/train/player_experience_controller.h"
#include "game/train/train_player.h"
#include "game/vitals/health_component.h"

namespace cinder {

void RaidManager::SaveRaidState() {
  if (!_skipTutorialSave) ForceSaveRaidState();
}

void RaidManager::ForceSaveRaidState() {
  if (!TutorialManager::Instance->IsStageComplete(TrainingStage::ReadyToAttack)) return;
  const PlayerExperienceController& experience = _trainPlayer->ExperienceController();
  currentRaidSaveData = {
      .saved = true,
      .raidPhase = CurrentPhase(),
      .playerHealth = _trainPlayer->Health().CurrentHealth(),
      .playerHealthOwed = _trainPlayer->Health().HealthOwed(),
      .playerLevel = experience.CurrentLevel(),
      .playerCurrentXP = experience.CurrentXP(),
      .xpForNextLevel = experience.XPForNextLevel(),
      .raidCurrency = RaidEconomyController::GetCurrentRaidCoins(),
      .ownedCardIDs = CardManager::Instance->Inventory().OwnedCardIDs(),
      .inventorySaveDataList = _inventory->GetSaveData(),
      .beltSaveDataList = _inventory->GetBeltSaveData(),
      .beltTutorialOffset = _inventory->BeltController().TutorialOffset(),
      .currentLevelIndex = _levelLoader->CurrentLevelIndex(),
      .doubleAdsUsed = _doubleAdsCount,
      .refreshAdUsedCount = _refreshAdUsedCount,
  };
  SaveController::Instance->SaveData(RAID_SAVE_KEY, currentRaidSaveData, Flush::Now);
  GameLogger::Log("RaidStateManager: Состояние рейда сохранено.");
}

void RaidManager::OnTutorialStageCompleted(TrainingStage stage) {
  if (stage == TrainingStage::ReadyToAttack || stage == TrainingStage::MasterOrganization) ForceSaveRaidState();
  if (stage == TrainingStage::MasterOrganization) DisableTutorialSaves();
}

void RaidManager::ClearRaidState() {
  _progression->ResetAdSlots();
  ClearRaidRecord();
}

void RaidManager::ClearRaidRecord() {
  currentRaidSaveData = {};
  _raidOutcome = RaidOutcome::None;
  // At once: a raid that is over must not come back if the game dies before the next save.
  SaveController::Instance->SaveData(RAID_SAVE_KEY, std::optional<RaidSaveData>(), Flush::Now);
  GameLogger::Log("RaidStateManager: Состояние рейда очищено.");
}

void RaidManager::LoadRaidState() {
  currentRaidSaveData = SaveController::Instance->LoadData<RaidSaveData>(RAID_SAVE_KEY);
  if (!currentRaidSaveData.saved) {
    currentRaidSaveData = {};
    return GameLogger::Log("RaidStateManager: Сохранённое состояние рейда не найдено.");
  }
  GameLogger::Log("RaidStateManager: Сохранённое состояние рейда загружено.");
  // Before this stage the game begins in the raid anyway, and resumes it unasked.
  if (TutorialManager::Instance->IsStageComplete(TrainingStage::MasterOrganization)) {
    UIFactory::Instance->CreatePopup<RaidStateLoaderPopup>(
        PopupsName::RaidStateLoader, CanvasParentName::DEFAULT,
        [](RaidStateLoaderPopup& question) { question.Initialize(); });
  }
}

Routine RaidManager::ContinueRaid() {
  SetUpRaid();
  ApplyRaidState();
  if (currentRaidSaveData.raidPhase == RaidPhase::Level) {
    _raidUIHandler->UpdateRaidInfo(*_levelLoader);
    GameLogger::Log("RaidManager: Продолжаем рейд в режиме уровня.");
    SwitchPhase(RaidPhase::Level);
    co_return;
  }
  // Any other phase can come only from a damaged record, and the garage is a safe place to go on from.
  GameLogger::Log("RaidManager: Продолжаем рейд в режиме гаража.");
  // A raid saved on its way to its first garage has no belt yet. The one drawn now is saved, as a new raid's is, so
  // that no relaunch draws another.
  const bool drawsBelt = currentRaidSaveData.beltSaveDataList.empty();
  co_await _transitionManager->TransitionToGarageAndMovePlayer();
  SwitchPhase(RaidPhase::Garage);
  if (drawsBelt) SaveRaidState();
}

void RaidManager::ApplyRaidState() {
  const RaidSaveData& record = currentRaidSaveData;
  CurrenciesController::Instance->SetAmount(CurrencyType::RaidCoin, std::max(record.raidCurrency, 0));
  _inventory->LoadSaveData(record.inventorySaveDataList);
  CardManager::Instance->LoadCards(record.ownedCardIDs);
  _trainPlayer->Health().SetHealth(record.playerHealth, record.playerHealthOwed);
  _trainPlayer->ExperienceController().LoadExperience(record.playerLevel, record.playerCurrentXP,
                                                      record.xpForNextLevel);
  _levelLoader->SetCurrentLevelIndex(record.currentLevelIndex);
  if (record.raidPhase == RaidPhase::Garage && !record.beltSaveDataList.empty()) {
    _inventory->BeltDataLoaded = true;
    _inventory->BeltController().SetTutorialOffset(record.beltTutorialOffset);
  }
  _doubleAdsCount = std::clamp(record.doubleAdsUsed, 0, MaxDoubleAdsPerRaid);
  _refreshAdUsedCount = std::clamp(record.refreshAdUsedCount, 0, MaxRefreshAdsPerRaid);
  GameLogger::Log("RaidStateManager: Состояние рейда применено ко всем системам.");
}

}  // namespace cinder
