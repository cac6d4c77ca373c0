/*
 * Drives the train's moving target along its path, one waypoint at a time. UpdateMovement runs the
 * whole decision each frame: a boss within range halts the train, a passed last waypoint ends the
 * trip, and otherwise DriveToward moves and tilts it. The waypoint index and the moving flag carry
 * the state between frames. TrainPlayer::Instance must be set before a path is given or movement
 * starts, because starting and stopping ask it whether the train is dead.
 */
#include "game/train/train_movement.h"

#include "engine/content/fields.h"
#include "game/core/game_logger.h"
#include "game/train/train_animation_controller.h"
#include "game/train/train_player.h"

namespace cinder {
namespace {

constexpr float ArrivalDistance = 0.01F;  // world units

}  // namespace

void TrainMovement::Describe(Fields& fields) {
  fields("moveSpeed", moveSpeed);
  fields("rotationSpeed", rotationSpeed);
  fields.Required("inventoryGroup", inventoryGroup);
  fields.Required("inventoryCellsHolder", inventoryCellsHolder);
  fields.Required("beltItemsHolder", beltItemsHolder);
  fields.Required("placedItemsHolder", placedItemsHolder);
  fields.Required("movingTarget", movingTarget);
  fields.Required("rotationTarget", rotationTarget);
  fields.Required("enemyTarget", enemyTarget);
}

void TrainMovement::Initialize(TrainPath* path) {
  _trainPath = path;
  ResetMovementState();
}

void TrainMovement::ResetMovementState() {
  StopMoving();
  _currentWaypointIndex = 0;
  movingTarget->SetRotation(0);
  rotationTarget->SetRotation(0);
}

void TrainMovement::StartMoving() {
  if (TrainPlayer::Instance->IsDead()) return;
  if (!HasPath()) {
    GameLogger::LogError("TrainMovement: Невозможно начать движение – маршрут не задан!");
    return;
  }
  _isMoving = true;
  TrainPlayer::Instance->AnimationController().PlayMovement();
}

// The clip changes to idle only for a living train, so stopping a dead one leaves its death clip
// alone.
void TrainMovement::StopMoving() {
  _isMoving = false;
  if (!TrainPlayer::Instance->IsDead()) TrainPlayer::Instance->AnimationController().PlayIdle();
}

void TrainMovement::UpdateMovement(Seconds deltaTime) {
  if (!_isMoving) return;
  if (HasReachedBoss()) {
    GameLogger::Log("TrainMovement: Поезд остановлен перед боссом.");
    StopMoving();
    return;
  }
  if (!HasPath()) return;
  // The index passes the end in the frame that reaches the last waypoint, so the arrival is
  // noticed one update later. StopMoving comes before the signal: the cleared flag keeps later
  // updates from raising it again, and a handler may start a new trip.
  if (_currentWaypointIndex >= _trainPath->Waypoints().size()) {
    StopMoving();
    OnReachedDestination.Raise();
    return;
  }
  DriveToward(_trainPath->Waypoints()[_currentWaypointIndex], deltaTime);
}

void TrainMovement::SetBossStopMode(Object* bossTarget, float stopDistance) {
  _bossTarget = bossTarget;
  _bossStopDistance = stopDistance;
  GameLogger::Log("TrainMovement: Режим остановки перед боссом включён.");
}

void TrainMovement::ClearBossStopMode() {
  // The target has to go before StartMoving, or the next update would find the boss still in range
  // and halt again.
  _bossTarget = nullptr;
  _bossStopDistance = 0;
  StartMoving();
  GameLogger::Log("TrainMovement: Режим остановки перед боссом отключён, движение продолжается.");
}

bool TrainMovement::HasReachedBoss() const {
  return _bossTarget.IsAlive() && std::abs(movingTarget->Position().x - _bossTarget->Position().x) <= _bossStopDistance;
}

void TrainMovement::DriveToward(Vec2 waypoint, Seconds deltaTime) {
  Vec2 position = movingTarget->Position();
  // In a frame of no time it stays where it is: setting that place again would still move it by a hair, and a paused
  // level would never stand still. Standing on the waypoint still counts as reaching it.
  if (deltaTime > 0) {
    position = MoveTowards(position, waypoint, moveSpeed * deltaTime);
    movingTarget->SetPosition(position);
    const Vec2 heading = Normalized(waypoint - position);
    // On the waypoint itself there is no direction to turn to, so the tilt stays as it was.
    if (heading != Vec2{0}) {
      // At speed 6 and a frame of 0.02 s, the train turns by 0.12 of the angle that remains.
      rotationTarget->SetRotation(LerpAngle(rotationTarget->Rotation(), AngleOf(heading), rotationSpeed * deltaTime));
    }
  }
  if (Distance(position, waypoint) < ArrivalDistance) ++_currentWaypointIndex;
}

}  // namespace cinder
