/*
 * Drives a raid from the first garage to the return to the lobby. Phases alternate between garage
 * and level until the last level is won or the train is lost, then a reward panel leads to the
 * completed phase. Long steps are routines tied to _pending, which ends them all when the raid is
 * finished or aborted. _levelUndecided and _raidOutcome decide whether a victory or a death still
 * counts. The saved raid is rewritten at each step the player must not lose, and removed when the
 * raid is over.
 */
#include "game/raid/raid_manager.h"

#include "engine/ui/controls/button.h"
#include "game/cards/card_manager.h"
#include "game/chapters/chapter_manager.h"
#include "game/combat/projectiles/bullet_pool_manager.h"
#include "game/core/game_logger.h"
#include "game/core/global_events.h"
#include "game/core/popups/ui_factory.h"
#include "game/core/sound/sounds.h"
#include "game/core/states/game_state_machine.h"
#include "game/garage/drag/drag_and_drop_controller.h"
#include "game/garage/inventory_system.h"
#include "game/items/progression/equipment_progression_system.h"
#include "game/levels/level_controller.h"
#include "game/offers/interstitial_manager.h"
#include "game/raid/popups/banners.h"
#include "game/raid/popups/insufficient_raid_coin_popup.h"
#include "game/raid/popups/reward_panel_popup.h"
#include "game/raid/popups/second_chance_popup.h"
#include "game/raid/raid_economy_controller.h"
#include "game/raid/raid_rewards.h"
#include "game/raid/raid_ui_handler.h"
#include "game/raid/transition_manager.h"
#include "game/train/train_player.h"
#include "game/vitals/feedback/damage_text_pool_manager.h"
#include "game/vitals/feedback/effect_pool_manager.h"

namespace cinder {
namespace {

using Jukebox = AudioControllerExtensions;

constexpr Seconds QuickFade = 0.5F;
constexpr Seconds SlowFade = 1;
// Into or out of a level the transition takes about a second: a tune that fades this long is still to be heard when
// the next begins, and the two cross. Any shorter and the next would open in silence.
constexpr Seconds HandOverFade = 1.5F;
// Out of a won level the panel comes in and goes again before the garage's tune begins.
constexpr Seconds LevelExitFade = 3;
constexpr Seconds VictoryLap = 3.5F;
constexpr Seconds RewardPanelDelay = 2;
// Together with the countdown, the player has roughly 13 seconds from the wreck until the offer
// lapses.
constexpr Seconds SecondChanceDelay = 3;
constexpr int SecondChanceCountdown = 10;  // seconds
// At the default refresh cost of 15, the smallest offer pays for two refreshes and the largest for
// three.
constexpr std::array RaidCoinOffers{30, 40, 50};

// The text is passed on as a view, not a copy, so it has to stay valid until the banner has been
// initialised.
void ShowMissionBanner(std::string_view text) {
  UIFactory::Instance->CreatePopup<MissionStartPopup>(PopupsName::MissionStart, CanvasParentName::INTERACT,
                                                      [text](MissionStartPopup& banner) { banner.Initialize(text); });
}

void CloseBanners() {
  for (IPopup* popup : UIFactory::Instance->OpenPopups(CanvasParentName::INTERACT)) {
    // The canvas may hold other popups too; only those derived from Banner are closed.
    if (dynamic_cast<Banner*>(popup) != nullptr) popup->DestroyPopup();
  }
}

}  // namespace

void RaidManager::Describe(Fields& fields) {
  fields.Required("_raidUIHandler", _raidUIHandler);
  fields.Required("_transitionManager", _transitionManager);
  fields.Required("_bulletPoolManager", _bulletPoolManager);
  fields.Required("_damageTextPoolManager", _damageTextPoolManager);
  fields.Required("_effectPoolManager", _effectPoolManager);
  fields.Required("_raidEconomies", _raidEconomies);
  fields.Required("_rewardCalculator", _rewardCalculator);
  fields.Required("_progression", _progression);
  fields("_skipTutorialSave", _skipTutorialSave);
}

void RaidManager::Initialize(ChapterManager& chapterManager, InventorySystem& inventory, TrainPlayer& trainPlayer) {
  // A second instance stops here, before it subscribes to anything, or each event would be handled
  // twice.
  if (!ClaimInstance()) return;
  _chapterManager = chapterManager;
  _inventory = inventory;
  _trainPlayer = trainPlayer;
  _levelLoader = chapterManager.Loader();
  // Built here and not in the constructor, because it needs the UI handler that the content
  // supplies.
  _tutorial.emplace(*_raidUIHandler);

  _raidEconomies->Initialize();
  _raidUIHandler->Initialize(_raidEconomies->RefreshCost());
  _bulletPoolManager->Initialize();
  _damageTextPoolManager->Initialize();
  _effectPoolManager->Initialize();
  LoadRaidState();
  if (TutorialManager::Instance->IsStageComplete(TrainingStage::MasterOrganization)) DisableTutorialSaves();

  _raidUIHandler->RefreshButton().OnClick.Subscribe(this, &RaidManager::OnRefreshButtonClicked);
  _raidUIHandler->AttackButton().OnClick.Subscribe(this, &RaidManager::OnStartMissionButtonClicked);
  _raidUIHandler->OnRandomDoubleSlotWatched.Subscribe(this, &RaidManager::OnAdRandomDoubleSlotWatched);
  // What an advert buys in the garage is saved at once, or a sudden death would take it back.
  _raidUIHandler->OnBeltRedrawnByAdvert.Subscribe(this, &RaidManager::SaveRaidState);
  inventory.DragAndDrop().OnItemUnlocked.Subscribe(this, [this](DragItem& /*item*/) { SaveRaidState(); });
  TutorialManager::Instance->OnStageCompleted.Subscribe(this, &RaidManager::OnTutorialStageCompleted);
  LevelController::OnMissionStart.Subscribe(this, ShowMissionBanner);
  GlobalEvents::OnPlayerDeath.Subscribe(this, &RaidManager::OnPlayerDeathHandler);
  GlobalEvents::OnSuccessChapterFinished.Subscribe(this, &RaidManager::OnSuccessChapterCompleted);
  GlobalEvents::OnLevelVictory.Subscribe(this, &RaidManager::OnLevelVictoryHandler);
  trainPlayer.OnReachedDestination().Subscribe(this, &RaidManager::OnReachedDestinationHandler);
}

// Beginning.

void RaidManager::StartNewRaid() {
  // A record without health left is not continued: a new raid starts and overwrites it.
  if (currentRaidSaveData.saved && currentRaidSaveData.playerHealth > 0) {
    GameLogger::LogWarning("RaidManager: Есть сохранённое состояние для продолжения рейда.");
    ContinueRaid().EndWith(_pending);
    return;
  }
  SetUpRaid();
  _raidEconomies->GiveStartingCoins();
  CardManager::Instance->ClearCards();
  // Saved before the way to the garage, so that the raid is there to continue if the game dies on it. The lobby
  // writes what it paid for the raid in the same write.
  SaveRaidState();
  ArriveInFirstGarage().EndWith(_pending);
  GameLogger::Log("RaidManager: Новый рейд — RaiseRaidStarted.");
}

void RaidManager::SetUpRaid() {
  // The limits and the second chance are per raid, so they start afresh here and not on each
  // return to the garage.
  _raidOutcome = RaidOutcome::None;
  _hasResurrectionChance = true;
  _doubleAdsCount = 0;
  _refreshAdUsedCount = 0;
  _levelLoader->InitializeChapterData();
  _inventory->GenerateInventoryCells();
  _damageTextPoolManager->InitializePool();
  _effectPoolManager->InitializePools();
  _raidUIHandler->HideAllUI();
  _trainPlayer->ResetPlayerState();
}

Routine RaidManager::ArriveInFirstGarage() {
  co_await _transitionManager->TransitionToGarageAndMovePlayer();
  // The garage fills the belt before the raid is saved again, so the save made after the journey
  // replaces the one made before it.
  SwitchPhase(RaidPhase::Garage);
  SaveRaidState();
  _tutorial->TryShowTutorialReadyToAttack();
}

void RaidManager::SwitchPhase(RaidPhase phase) {
  // Set before the handler runs, so that code reading the phase already sees the new one. The
  // garage is set up within this call; the other two phases go on as routines after it returns.
  RaidContext::Get().phase = phase;
  switch (phase) {
    case RaidPhase::Garage: HandleGaragePhase(); break;
    case RaidPhase::Level: HandleLevelPhase().EndWith(_pending); break;
    case RaidPhase::Completed: HandleCompletedPhase().EndWith(_pending); break;
  }
}

// The garage.

void RaidManager::HandleGaragePhase() {
  _inventory->PrepareItemsForRaid(_progression->GetFilteredEquippedItems());
  // A belt restored from the save is put back as it was; otherwise a new one is drawn. Drawing
  // regardless would give a free refresh to anyone who restarts the game.
  if (_inventory->BeltDataLoaded) {
    _inventory->LoadBeltSaveData(currentRaidSaveData.beltSaveDataList);
  } else {
    _inventory->PopulateBeltWithItems();
  }
  _raidUIHandler->ShowGarageUI();
  _raidUIHandler->ConfigureRandomDoubleButton(_doubleAdsCount);
  _raidUIHandler->UpdateRaidInfo(*_levelLoader);
  _raidUIHandler->SetPauseButtonInteractable(true);
  InterstitialManager::Instance->TryShow();
  Jukebox::SwitchMusic(MusicTrackType::Garage);
}

void RaidManager::OnRefreshButtonClicked() {
  if (_raidEconomies->TrySpendForRefresh()) {
    // The coins are already spent, so the new belt is saved straight away.
    _inventory->RegenerateBeltItems();
    SaveRaidState();
    UiSound::Click();
  } else {
    GameLogger::Log("Недостаточно RaidCoin для обновления.");
    ShowInsufficientRaidCoinPopup();
    UiSound::Error();
  }
}

void RaidManager::ShowInsufficientRaidCoinPopup() const {
  // When the adverts for this raid are used up no popup opens, and the player hears only the error
  // sound.
  const int remaining = MaxRefreshAdsPerRaid - _refreshAdUsedCount;
  if (remaining <= 0) return GameLogger::Log("RaidManager: Нет доступных просмотров рекламы для получения RaidCoin.");
  const int reward = Random::Game().Pick(RaidCoinOffers);
  UIFactory::Instance->CreatePopup<InsufficientRaidCoinPopup>(
      PopupsName::InsufficientRaidCoin, CanvasParentName::DEFAULT,
      [=](InsufficientRaidCoinPopup& offer) { offer.Initialize(reward, remaining); });
}

void RaidManager::ClaimRaidCoinAdReward(int reward) {
  // The limit is checked again at the claim, because the popup checked it only when it was opened.
  if (_refreshAdUsedCount >= MaxRefreshAdsPerRaid) return;
  CurrenciesController::Instance->Add(CurrencyType::RaidCoin, reward);
  // Counted before the save below, so that the record is written after both the coins and the
  // count have changed.
  ++_refreshAdUsedCount;
  GameLogger::Log("RaidManager: получено {} RaidCoin за просмотр рекламы. {}/{}", reward, _refreshAdUsedCount,
                  MaxRefreshAdsPerRaid);
  SaveRaidState();
}

void RaidManager::OnAdRandomDoubleSlotWatched() {
  _inventory->InjectRandomDoubleSlot();
  // The record and the counter move together, and the button is set from the new count, so it
  // reflects the advert just watched.
  currentRaidSaveData.doubleAdsUsed = ++_doubleAdsCount;
  SaveRaidState();
  _raidUIHandler->ConfigureRandomDoubleButton(_doubleAdsCount);
  GameLogger::Log("RaidManager: реклама двойного слота просмотрена {} из {}", _doubleAdsCount, MaxDoubleAdsPerRaid);
}

void RaidManager::OnStartMissionButtonClicked() {
  // SwitchPhase changes the phase at once, so a second click during the transition ends here
  // instead of starting the level twice.
  if (CurrentPhase() != RaidPhase::Garage) return;
  SwitchPhase(RaidPhase::Level);
  UiSound::Click();
}

// The level.

Routine RaidManager::HandleLevelPhase() {
  _inventory->ClearBeltItems();
  _raidUIHandler->HideGarageUI();
  // No pausing while the cover moves; RevealLevel gives the button back.
  _raidUIHandler->SetPauseButtonInteractable(false);
  Jukebox::StopMusic(HandOverFade);
  const Routine cover = _transitionManager->TransitionToLevelAndMovePlayer();
  // Built while the cover slides in, so that no one frame does all of it.
  co_await _levelLoader->PrepareLevelInstance();
  // Both the preparation and the cover have to be finished before the level is created, whichever
  // takes longer, or the player would see it appear.
  co_await cover;

  _levelLoader->CreateLevelInstance();
  _levelLoader->InitializeLevel();
  const Ref<LevelController> level = _levelLoader->CurrentLevelController();
  if (!level) {
    AbortRaid();  // the loader has said what is missing
    co_return;
  }
  _inventory->RequestCreateBulletPools();
  _raidUIHandler->ShowMissionUI();
  _analytics.LevelStarted();
  // Runs alongside the entry sequence rather than before it, so the train is already moving as the
  // cover lifts.
  RevealLevel().EndWith(_pending);
  co_await level->EntrySequence();

  // Only from here can the level be won or lost. Until the entry is over, both handlers return
  // without effect.
  _levelUndecided = true;
  _wonWhileDead = false;
  GlobalEvents::RaiseGarageExit();
  SaveRaidState();
  _inventory->EnableActiveItems();
  // Chapters take turns by index: 0 and 2 play Battle, 1 and 3 play Battle2.
  Jukebox::SwitchMusic(_chapterManager->GetSelectedChapterIndex() % 2 == 0 ? MusicTrackType::Battle
                                                                           : MusicTrackType::Battle2);
}

Routine RaidManager::RevealLevel() {
  co_await _transitionManager->RevealLevel();
  // The button stays disabled if the level was decided before the cover had gone.
  _raidUIHandler->SetPauseButtonInteractable(_raidOutcome == RaidOutcome::None);
  GameLogger::Log("Старт уровня. Поезд начинает движение.");
}

void RaidManager::OnLevelVictoryHandler() {
  GameLogger::Log("RaidManager: Событие победы на уровне получено через триггер.");
  HandleLevelVictory();
}

void RaidManager::OnReachedDestinationHandler() {
  GameLogger::Log("RaidManager: Достигнута конечная точка маршрута.");
  HandleLevelVictory();
}

void RaidManager::HandleLevelVictory() {
  // Victory can be reported both by the level's event and by the train's arrival. The first report
  // settles it, and a later one returns here, so the reward and the exit happen once.
  if (!_levelUndecided || _raidOutcome != RaidOutcome::None) return;
  if (_trainPlayer->IsDead()) {
    _wonWhileDead = true;  // a shot still in flight has killed the boss
    return;
  }
  _levelUndecided = false;
  _raidOutcome = RaidOutcome::Victory;
  // Shots still flying must not wreck a train that has already won.
  _trainPlayer->SetImmortal(true);
  _analytics.LevelFinished(/*won=*/true);
  RaidTutorial::TryShowTutorialFirstVictory();
  UIFactory::Instance->CreatePopup(PopupsName::StageClear, CanvasParentName::INTERACT);
  // From here the raid leaves by itself; an exit through the pause popup would clear a raid that
  // has just been won.
  _raidUIHandler->SetPauseButtonInteractable(false);
  // Between levels the raid moves on after the victory lap without asking. Only the last level of
  // a chapter ends in a reward panel, whose claim calls EndRaid.
  if (_levelLoader->HasNextLevel()) {
    ExitLevelAfter(VictoryLap).EndWith(_pending);
  } else {
    GameLogger::Log("Последний уровень в главе: отображаем панель на экране");
    ShowWinPanel();
  }
}

Routine RaidManager::ExitLevelAfter(Seconds delay) {
  co_await Wait(delay);
  Jukebox::StopMusic(LevelExitFade);
  co_await _transitionManager->ExitLevelTransition();
  GameLogger::Log("Завершение уровня.");
  // Called only once the exit transition is done, because EndRaid unloads the level and empties
  // the pools.
  EndRaid(true);
}

Routine RaidManager::ResetRaidToGarage() {
  _raidUIHandler->HideMissionUI();
  _levelLoader->UnloadCurrentLevel();
  // Paid before the garage appears, so the coins are there when the player can first refresh the
  // belt.
  _raidEconomies->AwardMissionReward();
  Jukebox::StopMusic(HandOverFade);
  co_await _transitionManager->TransitionToGarageAndMovePlayer();
  SwitchPhase(RaidPhase::Garage);
  // The won level counts in the chapter's progress from the same write that moves the raid on past it.
  SaveController::Instance->InOneWrite([this] {
    _chapterManager->SaveData();
    SaveRaidState();
  });
  _tutorial->TryShowExpandInventoryTutorial();
  RaidTutorial::TryShowExpandGarageEquipTip(_levelLoader->CurrentLevelNumber());
  GameLogger::Log("RaidManager: Возврат в гараж завершён. Готовимся к следующему уровню.");
}

void RaidManager::OnPlayerDeathHandler() {
  // Ignores a death before the level has begun or after it has been decided.
  if (!_levelUndecided || _raidOutcome != RaidOutcome::None) return;
  _raidOutcome = RaidOutcome::Defeat;
  _analytics.LevelFinished(/*won=*/false);
  if (_hasResurrectionChance) {
    ShowSecondChancePanel();
    Jukebox::PauseMusic(SlowFade);
  } else {
    ShowLosePanel(RewardPanelDelay);
    Jukebox::StopMusic(QuickFade);
  }
  // The record goes at the wreck, not at the end of the offer, so restarting the game while the
  // offer is open cannot undo the defeat.
  ClearRaidRecord();
}

void RaidManager::ShowSecondChancePanel() {
  UIFactory::Instance->CreatePopupWithDelay<SecondChancePopup>(
      _pending, PopupsName::SecondChance, SecondChanceDelay, CanvasParentName::DEFAULT,
      [this](SecondChancePopup& offer) {
        // Skipping shows the lose panel with no further delay, as the player has already waited
        // through the offer.
        offer.Initialize(
            SecondChanceCountdown, [this] { ShowLosePanel(0); }, [this] { Resurrect(); });
      });
}

void RaidManager::Resurrect() {
  _hasResurrectionChance = false;
  _trainPlayer->ResurrectPlayer();
  _inventory->ResetActiveItems();
  // The death cleared the saved raid at once; the repair was paid for, so the raid is saved again.
  SaveRaidState();
  Jukebox::ResumeMusic(QuickFade);
  if (_wonWhileDead) HandleLevelVictory();
}

// Ending.

void RaidManager::ShowWinPanel() {
  ShowRewardPanel(/*won=*/true, RewardPanelDelay);
  Jukebox::StopMusic(SlowFade);
}

void RaidManager::ShowRewardPanel(bool won, Seconds delay) {
  // The rewards are worked out now and carried in the lambda, so what happens during the delay
  // does not change them.
  const auto initialize = [this, won, rewards = _rewardCalculator->GenerateRewards(won)](RewardPanelPopup& panel) {
    CloseBanners();
    // The raid is over: its rewards, the chapter's progress and the end of the saved raid reach the disk together.
    SaveController::Instance->InOneWrite([&] {
      // The panel grants the rewards while it is being initialised, which is what brings them into
      // this write.
      panel.Initialize(
          rewards, [this, won] { EndRaid(won); }, won);
      _chapterManager->ProcessChapterCompletion(won);
      if (won) {
        ClearRaidState();
      } else {
        _progression->ResetAdSlots();  // the wreck has already removed the record
      }
      TutorialManager::Instance->CompleteStage(TrainingStage::FirstRewardGiven);
    });
  };
  UIFactory::Instance->CreatePopupWithDelay<RewardPanelPopup>(_pending, won ? PopupsName::Win : PopupsName::Lose, delay,
                                                              CanvasParentName::DEFAULT, initialize);
}

void RaidManager::OnSuccessChapterCompleted(int chapterIndex) {
  // The index counts from zero and the items are asked for by the number of the next chapter:
  // finishing index 0 unlocks those for chapter 2.
  const auto unlocked = _progression->UnlockItemsForChapter(chapterIndex + 2);
  GameLogger::Log("Глава {} завершена! Открыто предметов: {}", chapterIndex + 1, unlocked.size());
  RaidAnalytics::ChapterCompleted(chapterIndex);
}

void RaidManager::EndRaid(bool success) {
  // Cleared first, so that a late event during the cleanup or the journey cannot decide the level
  // again.
  _levelUndecided = false;
  // A win with levels left goes back to the garage for the next one. A loss, or a win on the last
  // level, completes the raid.
  if (success && _levelLoader->HasNextLevel()) {
    _levelLoader->AdvanceToNextLevelData();
    ResetRaidToGarage().EndWith(_pending);
  } else {
    SwitchPhase(RaidPhase::Completed);
  }
  _bulletPoolManager->ClearAllPools();
  _effectPoolManager->ClearToInitialPoolSize();
  _inventory->DisableActiveItems();
  // Back to None for the next level, since any other value makes the victory and death handlers
  // ignore their events.
  _raidOutcome = RaidOutcome::None;
}

Routine RaidManager::HandleCompletedPhase() {
  Jukebox::StopMusic(QuickFade);
  // The reset waits until the transition is over, so the raid is not taken apart in view.
  co_await _transitionManager->ExitToMainMenuTransition();
  FinishRaidAndReturnToBattle();
}

void RaidManager::AbortRaid() {
  GameLogger::Log("RaidManager: AbortRaid вызван — прерываем рейд.");
  // The saved raid goes first, so an aborted raid is not offered again at the next start.
  ClearRaidState();
  Jukebox::StopMusic(0);
  _levelUndecided = false;
  // An abort can come in the middle of a transition, which has to stop before the raid is torn
  // down beneath it.
  _transitionManager->Cancel();
  _inventory->DisableActiveItems();
  FinishRaidAndReturnToBattle();
}

void RaidManager::FinishRaidAndReturnToBattle() {
  // Delayed popups and running routines are ended before anything is reset, or one of them could
  // wake later and act on a raid that no longer exists.
  _pending.End();
  CloseBanners();
  _raidUIHandler->HideAllUI();
  GameLogger::Log("RaidManager: Завершение рейда — сброс состояния.");
  _inventory->ResetState();
  _levelLoader->ResetState();
  RaidEconomyController::ResetRaidCoins();
  _bulletPoolManager->ClearAllPools();
  _damageTextPoolManager->ClearPool();
  _effectPoolManager->ClearPools();
  // The state changes only after the inventory, the loader, the coins and the pools have been
  // reset, so the lobby does not start on top of raid leftovers.
  GameStateMachine::Instance->SwitchState(GameStateId::BattleState);
  GameLogger::Log("RaidManager: Переход в BattleState.");
}

}  // namespace cinder
