#include "game/raid/raid_state.h"

#include "game/chapters/chapter_manager.h"
#include "game/core/canvases/ui_controller.h"
#include "game/core/game_logger.h"
#include "game/core/global_events.h"
#include "game/core/sound/sounds.h"
#include "game/raid/raid_manager.h"

namespace cinder {

void RaidState::Enter() {
  // Long enough to be heard still when the garage's tune begins after the transition, so that the two cross.
  constexpr Seconds MusicFade = 1.5F;
  UIController::Instance->SwitchCanvas(CanvasType::Raid);
  ChapterManager::Instance->RemovePreviewPlayer();
  RaidManager::Instance->StartNewRaid();
  GlobalEvents::RaiseRaidStarted();
  AudioControllerExtensions::StopMusic(MusicFade);
  GameLogger::Log("Рейд начался!");
}

void RaidState::Exit() {
  RaidManager::ResetPhase();
  GlobalEvents::RaiseRaidEnded();
  GameLogger::Log("Рейд завершён, состояние очищено и возвращаемся в BattleState.");
}

}  // namespace cinder
