#pragma once

#include "engine/base/signal.h"
#include "engine/scene/object.h"
#include "game/train/train_path.h"

namespace cinder {

/// Drives the train from waypoint to waypoint, tilting it with the path, and knows the parts that travel with it.
class TrainMovement : public Component {
 public:
  /// Once, when the last waypoint has been passed.
  Signal<> OnReachedDestination;

  void Describe(Fields& fields) override;

  void Initialize(TrainPath* path);
  /// Stopped, level and bound for the first waypoint. The position stays.
  void ResetMovementState();
  /// A dead train stays where it is.
  void StartMoving();
  void StopMoving();
  void UpdateMovement(Seconds deltaTime);
  bool IsMoving() const { return _isMoving; }

  /// The train halts once it is within `stopDistance` of the boss, measured along x.
  void SetBossStopMode(Object* bossTarget, float stopDistance);
  /// And drives on.
  void ClearBossStopMode();

  void EnableInventoryGroup() { inventoryGroup->SetActive(true); }
  void DisableInventoryGroup() { inventoryGroup->SetActive(false); }

  float MoveSpeed() const { return moveSpeed; }
  Object& MovingTarget() const { return *movingTarget; }
  Object& RotationTarget() const { return *rotationTarget; }
  Object& EnemyTarget() const { return *enemyTarget; }
  Object& InventoryCellsHolder() const { return *inventoryCellsHolder; }
  Object& BeltItemsHolder() const { return *beltItemsHolder; }
  Object& PlacedItemsHolder() const { return *placedItemsHolder; }

 private:
  bool HasPath() const { return _trainPath && !_trainPath->Waypoints().empty(); }
  bool HasReachedBoss() const;
  void DriveToward(Vec2 waypoint, Seconds deltaTime);

  float moveSpeed = 1;         // world units a second
  float rotationSpeed = 6;     // the share of the remaining angle that it turns in a second
  Ref<Object> inventoryGroup;  // the grid and all on it
  Ref<Object> inventoryCellsHolder;
  Ref<Object> beltItemsHolder;
  Ref<Object> placedItemsHolder;
  Ref<Object> movingTarget;    // the point that follows the path
  Ref<Object> rotationTarget;  // the part that tilts
  Ref<Object> enemyTarget;     // the point that enemies aim at

  Ref<TrainPath> _trainPath;
  size_t _currentWaypointIndex = 0;
  bool _isMoving = false;
  Ref<Object> _bossTarget;
  float _bossStopDistance = 0;
};

}  // namespace cinder
