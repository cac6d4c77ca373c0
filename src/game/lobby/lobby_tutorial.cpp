/*
 * Chains the lobby hints, each guarded by the stages already completed. The second chapter's hint
 * leads on to the equipment tab, either when it closes or at once if it is not due. The way back
 * starts from a signal: completing the post-upgrade hint points at the battle tab. Both tab hints
 * share one helper, which closes them on the tab's press.
 */
#include "game/lobby/lobby_tutorial.h"

#include "game/chapters/chapter_manager.h"
#include "game/core/states/game_state_machine.h"
#include "game/lobby/menu_button_handler.h"
#include "game/raid/raid_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace cinder {
namespace {

constexpr Seconds ChapterHintDuration = 3;
constexpr Vec2 TabHandOffset{25, 140};
constexpr Vec2 ClearOfTheBanner{0, 36};
constexpr Vec2 AboveTheHand{0, 330};

bool IsComplete(TrainingStage stage) { return TutorialManager::Instance->IsStageComplete(stage); }

}  // namespace

// Subscribed for the object's lifetime, because the upgrade lesson ends while another state is
// open, long after `BattleState` asked for the first hints.
LobbyTutorial::LobbyTutorial(MenuButtonHandler& menu) : _menu(menu) {
  TutorialManager::Instance->OnStageCompleted.Subscribe(this, [this](TrainingStage stage) {
    if (stage == TrainingStage::PostUpgradeHint) TryShowTutorialReadyForBattle2();
  });
}

void LobbyTutorial::TryShowTutorialChapter2Unlock() {
  // A saved raid resumes in whichever chapter is selected, so the marker must stay while the player decides.
  if (RaidManager::Instance->IsSavedRaid()) return;
  ChapterManager& chapters = *ChapterManager::Instance;
  // Indices count from 0, so 1 is the second chapter.
  const ChapterData* second = chapters.Loader().ChaptersList()->Find(1);
  if (second == nullptr || !second->IsUnlocked() || IsComplete(TrainingStage::Chapter2Unlock)) {
    TryShowTutorialOpenEquipMenu();
    return;
  }
  // A player who quit during this hint has already been taken there.
  if (chapters.GetSelectedChapterIndex() == 0) chapters.MoveChapterNext();
  TutorialManager::Instance->ShowStage(TrainingStage::Chapter2Unlock,
                                       {.maskMode = MaskMode::Transparent,
                                        .popupPosition = PopupPosition::Bottom,
                                        .popupOffset = ClearOfTheBanner,
                                        .autoCloseAfter = ChapterHintDuration},
                                       [this] { TryShowTutorialOpenEquipMenu(); });
}

void LobbyTutorial::TryShowTutorialOpenEquipMenu() {
  // An upgrade lesson that was broken off begins again at the tab.
  if (!IsComplete(TrainingStage::TapUpgradeButton)) {
    // Both stages are reset together, so the check below finds the tab hint incomplete and shows
    // it again. Once the upgrade button stage is complete, neither is touched.
    TutorialManager::Instance->ResetStage(TrainingStage::OpenEquipMenu);
    TutorialManager::Instance->ResetStage(TrainingStage::TapItemToUpgrade);
  }
  if (IsComplete(TrainingStage::OpenEquipMenu) || RaidManager::Instance->IsSavedRaid()) return;
  PointAtTab(TrainingStage::OpenEquipMenu, _menu->EquipButtonTransform(), _menu->OnEquipClicked,
             {.popupPosition = PopupPosition::Bottom, .popupOffset = AboveTheHand});
}

void LobbyTutorial::TryShowTutorialReadyForBattle2() {
  // Its hint points from the equipment screen to the battle tab, so it is dropped if the player
  // has already left that screen.
  if (IsComplete(TrainingStage::ReadyForBattle2) || !GameStateMachine::Instance->IsInState(GameStateId::EquipState))
    return;
  PointAtTab(TrainingStage::ReadyForBattle2, _menu->BattleButtonTransform(), _menu->OnBattleClicked,
             {.popupPosition = PopupPosition::Center});
}

// `placement` is a copy: callers fill in the popup fields, and the target, mask and hand are set
// here for every tab hint.
void LobbyTutorial::PointAtTab(TrainingStage stage, Object& tab, Signal<>& onPressed, StageDisplay placement) {
  placement.highlightTargets = {tab};
  placement.maskMode = MaskMode::HolePunch;
  placement.handMode = HandMode::Point;
  placement.handOffset = TabHandOffset;
  const auto overlay = TutorialManager::Instance->ShowStage(stage, placement);
  // Tied to the overlay, so the subscription does not outlive it. The menu raises these signals
  // before it switches state, so the hint is told to close before the new screen opens.
  onPressed.Subscribe(overlay, [overlay] { overlay->CloseExternally(); });
}

}  // namespace cinder
