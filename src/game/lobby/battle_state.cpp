/*
 * Opens the lobby: it switches the canvas, aims the camera at the map marker and announces the
 * menu. After that come the rating prompt, the advert and the tutorial hints, each started when
 * the one before is done or not due.
 */
#include "game/lobby/battle_state.h"

#include "game/chapters/chapter_manager.h"
#include "game/core/camera/camera_controller.h"
#include "game/core/canvases/ui_controller.h"
#include "game/core/global_events.h"
#include "game/core/sound/sounds.h"
#include "game/offers/interstitial_manager.h"
#include "game/offers/rate_us.h"

namespace cinder {

void BattleState::Enter() {
  UIController::Instance->SwitchCanvas(CanvasType::Battle);
  if (ChapterManager::Instance) ChapterManager::Instance->SpawnPreviewPlayer();
  if (ChapterManager::Instance && CameraController::Instance) {
    CameraController::Instance->SwitchToFollowOnGlobalMap(ChapterManager::Instance->MapMarker());
  } else {
    GameLogger::LogError("Не назначен ChapterManager или CameraController");
  }
  GlobalEvents::RaiseBattleMenuOpened();
  // Exactly one route is chosen here: a prompt that shows takes the sequence as its callback,
  // otherwise the sequence starts at once.
  if (!RateUs::Instance->TryShowIfPending([this] { TryStartTutorialSequence(); })) TryStartTutorialSequence();
  AudioControllerExtensions::SwitchMusic(MusicTrackType::Lobby);
}

void BattleState::Exit() { GlobalEvents::RaiseBattleMenuClosed(); }

void BattleState::TryStartTutorialSequence() {
  InterstitialManager::Instance->TryShow([this] { _tutorial.TryShowTutorialChapter2Unlock(); });
}

}  // namespace cinder
