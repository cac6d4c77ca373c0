#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace cinder {

/// The waypoints along which the train drives through a level.
class TrainPath : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;

  /// In the world, in driving order.
  const std::vector<Vec2>& Waypoints() const { return waypoints; }
  void SetWaypoints(std::vector<Vec2> worldPoints) { waypoints = std::move(worldPoints); }
  void AdjustLastWaypointX(float offsetX);

  /// Replaces the path by one that follows the ground from x = 0 to 50, and goes straight on to 100.
  void CreateAutoPath();
  /// One unit to the right of the last.
  void AddWaypoint();
  void RemoveLastWaypoint();
  void RemoveAllWaypoints();

 private:
  /// Where the path belongs at `x`, if there is ground.
  std::optional<float> HeightAt(float x) const;
  float HeightAtOr(float x, float previous) const;
  bool HasPointToRemove() const;

  std::vector<Vec2> waypoints;
  LayerMask groundLayers;
  float autoPathSpacing = 0.5F;   // world units between soundings
  float heightTolerance = 0.02F;  // a smaller change of height is flat ground
  float yOffset = 0.05F;          // above the ground
};

}  // namespace cinder
