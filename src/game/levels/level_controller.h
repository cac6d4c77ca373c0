#pragma once

#include <string_view>

#include "engine/base/named_enum.h"
#include "engine/base/signal.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "game/train/night_mode.h"

namespace cinder {

class BossEnemy;
class ParallaxController;
class TrainPath;
class TrainPlayer;

/// In `Boss_Stop` the train halts before the boss; in `Boss_Infinite` the track goes on until the boss is dead.
NAMED_ENUM(LevelMode, Normal, Boss_Stop, Boss_Infinite);

/// The root of a level. It readies the train, the camera and the scenery, and then sends the train off.
class LevelController : public Component {
 public:
  /// True when a night level is set up; false for a day level, and when any level goes.
  static inline Signal<bool>& OnNightModeChanged = NightModeHandler::OnNightModeChanged;
  /// The train is about to set off. The raid shows the text on the mission banner.
  static inline Signal<std::string_view> OnMissionStart;

  void Describe(Fields& fields) override;
  void Validate() override;
  void OnAfterFrame(Seconds deltaTime) override;
  void OnDisable() override;

  void InitializeCore();
  /// The drive-in, if the level has one; then the banner and the departure.
  Routine EntrySequence();
  void SetNightMode(bool enabled);

  Seconds EntryDelay() const { return entryDelay; }
  /// The path's first waypoint, in the world.
  Vec2 StartPosition() const;

 private:
  bool HasPath() const;
  void PreparePath();
  void FollowWithCamera();
  void PlaceTrain();
  void ArmBossStop();
  void Depart();

  Seconds entryDelay = 0;   // before the drive-in; 0 for none
  float startOffsetX = 10;  // units left of the start at which the train waits for it
  Ref<TrainPath> trainPath;
  Ref<ParallaxController> parallaxController;  // optional
  LevelMode levelMode = LevelMode::Normal;
  float bossStopDistance = 8;   // units
  Ref<BossEnemy> bossEnemy;     // optional
  float lastWaypointX = 10000;  // units by which `Boss_Infinite` lengthens the path
  bool isNightMode = false;
  Material* nightMaterial = nullptr;  // optional

  Ref<TrainPlayer> _player;
  Ref<Object> _parallaxTarget;  // set once the train has set off
  float _previousParallaxX = 0;
};

}  // namespace cinder
