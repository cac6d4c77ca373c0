/*
 * Brings the train into a level and sets it going. InitializeCore prepares the path, camera,
 * train, boss stop, parallax and night look; EntrySequence then waits, drives the train in and
 * departs. From departure on, each frame feeds the train's movement to the parallax. Both steps
 * rely on the player found during set-up, and without one the entry sequence ends at once.
 */
#include "game/levels/level_controller.h"

#include "engine/content/fields.h"
#include "engine/render/material.h"
#include "engine/time/tween.h"
#include "game/combat/enemies/bosses/boss_enemy.h"
#include "game/core/camera/camera_controller.h"
#include "game/core/game_logger.h"
#include "game/core/global_events.h"
#include "game/levels/parallax.h"
#include "game/train/train_animation_controller.h"
#include "game/train/train_player.h"

namespace cinder {
namespace {

constexpr Seconds DriveInDuration = 1;

}  // namespace

void LevelController::Describe(Fields& fields) {
  fields("entryDelay", entryDelay);
  fields("startOffsetX", startOffsetX);
  fields("trainPath", trainPath);
  fields("parallaxController", parallaxController);
  fields("levelMode", levelMode);
  fields("bossStopDistance", bossStopDistance);
  fields("bossEnemy", bossEnemy);
  fields("lastWaypointX", lastWaypointX);
  fields("isNightMode", isNightMode);
  fields("nightMaterial", nightMaterial);
}

void LevelController::Validate() {
  if (levelMode != LevelMode::Normal && !bossEnemy) throw ContentError("a boss level needs its bossEnemy");
}

bool LevelController::HasPath() const { return trainPath && !trainPath->Waypoints().empty(); }

// Without a usable path the level starts at the origin.
Vec2 LevelController::StartPosition() const { return HasPath() ? trainPath->Waypoints().front() : Vec2{0}; }

void LevelController::InitializeCore() {
  _player = TrainPlayer::Instance;
  if (!_player) GameLogger::LogError("LevelController: TrainPlayer.Instance == null!");
  // Comes before the camera, train and parallax steps, because they read StartPosition and this
  // may be what finds the path.
  PreparePath();
  if (_player) {
    FollowWithCamera();
    PlaceTrain();
    ArmBossStop();
  }
  if (HasPath() && parallaxController) {
    parallaxController->Initialize(StartPosition());
    parallaxController->UpdateParallax(0, StartPosition());
  }
  SetNightMode(isNightMode);
}

void LevelController::PreparePath() {
  if (!trainPath) trainPath = GetObject().GetInChildren<TrainPath>();
  if (!trainPath) {
    GameLogger::LogError("LevelController: TrainPath не найден!");
  } else if (levelMode == LevelMode::Boss_Infinite) {
    // Only this mode moves the path's last waypoint; the others keep the path as laid out.
    trainPath->AdjustLastWaypointX(lastWaypointX);
  }
}

void LevelController::FollowWithCamera() {
  if (!CameraController::Instance) return;
  CameraController::Instance->SwitchToFollowInRaid(_player->GetMovingTargetTransform(), StartPosition().x);
}

void LevelController::PlaceTrain() {
  const bool drivesIn = entryDelay > 0;
  // With a start at x = 0 and a startOffsetX of 12, the train waits at -12 and drives in. Without
  // an entry delay it is put straight on the start, and EntrySequence skips the drive too.
  _player->TeleportPlayer(StartPosition() - Vec2{drivesIn ? startOffsetX : 0, 0});
  if (drivesIn) _player->AnimationController().PlayMovement();
}

void LevelController::ArmBossStop() {
  if (levelMode != LevelMode::Boss_Stop || !bossEnemy) return;
  _player->MovementController().SetBossStopMode(&bossEnemy->GetObject(), bossStopDistance);
  // Victory lifts the stop, so the train is no longer held at bossStopDistance from the boss.
  GlobalEvents::OnLevelVictory.Subscribe(this, [this] { _player->MovementController().ClearBossStopMode(); });
}

// Records the state, sets the material's switch if there is a material, and tells the listeners in
// either case. Listeners are told even when the value is unchanged.
void LevelController::SetNightMode(bool enabled) {
  isNightMode = enabled;
  if (nightMaterial != nullptr) nightMaterial->SetFloat("_NightMode", enabled ? 1 : 0);
  OnNightModeChanged.Raise(enabled);
}

// Not left to the end of the frame, by when the next level may already have brought its own night.
void LevelController::OnDisable() { SetNightMode(false); }

Routine LevelController::EntrySequence() {
  if (!_player) co_return;
  if (entryDelay > 0) {
    co_await Wait(entryDelay);
    // The tween ends on the path's first waypoint, so the path movement begun by Depart takes over
    // from where the drive-in stops.
    co_await TweenPosition(_player->GetMovingTargetTransform(), StartPosition(), DriveInDuration).EndWith(this);
  }
  Depart();
}

// The path is handed over before movement starts. Parallax is initialized again here because the
// train now stands at its real starting place, and per-frame tracking begins only with this call.
void LevelController::Depart() {
  OnMissionStart.Raise("Mission Start");
  _player->SetMovementPath(trainPath);
  _player->StartMovement();
  FollowWithCamera();
  if (!parallaxController) return;
  _parallaxTarget = _player->GetMovingTargetTransform();
  // Starting from the present position keeps the first frame from counting the whole distance from
  // the origin as movement.
  _previousParallaxX = _parallaxTarget->Position().x;
  parallaxController->Initialize(_parallaxTarget->Position());
}

void LevelController::OnAfterFrame(Seconds /*deltaTime*/) {
  // Empty until Depart has found a parallaxController, so this check also covers levels without
  // parallax.
  if (!_parallaxTarget) return;
  const float x = _parallaxTarget->Position().x;
  // Passes on the distance since the last frame, not the position: from 10 to 10.4 it is 0.4. A
  // train that stands still causes no update.
  if (x != _previousParallaxX) parallaxController->UpdateParallax(x - _previousParallaxX, _parallaxTarget->Position());
  _previousParallaxX = x;
}

}  // namespace cinder
