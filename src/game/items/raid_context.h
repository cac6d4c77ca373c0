#pragma once

#include "engine/base/current.h"
#include "engine/base/named_enum.h"
#include "engine/base/ref.h"
#include "game/items/stat.h"

namespace cinder {

NAMED_ENUM(RaidPhase, Garage, Level, Completed);

/// The little that the garage, the items and the enemies know of the raid. The raid loop and the level loader write it.
struct RaidContext {
  RaidPhase phase = RaidPhase::Garage;
  int chapterNumber = 1;     // as the player sees it
  int levelIndex = 0;        // within the chapter, from 0
  Ref<IStatHolder> economy;  // holds the MissionReward stat

  int LevelNumber() const { return levelIndex + 1; }
  bool IsInGarage() const { return phase == RaidPhase::Garage; }

  /// The running game's.
  static RaidContext& Get();
};

}  // namespace cinder
