/*
 * Holds the train's waypoints, edits them at the end of the list, and can build a whole path from
 * the ground. CreateAutoPath casts rays downward at regular steps and merges level stretches, so
 * that flat ground costs few points. Where a ray finds nothing, the last height kept stands in.
 */
#include "game/train/train_path.h"

#include "engine/physics/physics.h"
#include "game/core/game_logger.h"

namespace cinder {
namespace {

// The automatic path, in world units.
constexpr float SoundingHeight = 10;
// Measured from the sounding height, so ground is found between y = 10 and y = -10.
constexpr float SoundingDepth = 20;
constexpr float SoundedLength = 50;
constexpr float PathLength = 100;
constexpr float DefaultGroundHeight = 1.3F;

}  // namespace

void TrainPath::Describe(Fields& fields) {
  fields("waypoints", waypoints);
  fields("groundLayers", groundLayers);
  fields("autoPathSpacing", autoPathSpacing);
  fields("heightTolerance", heightTolerance);
  fields("yOffset", yOffset);
}

void TrainPath::Validate() {
  // With a spacing of 0 the loop in CreateAutoPath would stay at x = 0 and never end.
  if (autoPathSpacing <= 0) throw ContentError("autoPathSpacing must be above 0");
}

void TrainPath::AdjustLastWaypointX(float offsetX) {
  if (waypoints.empty()) {
    GameLogger::LogWarning("TrainPath: Нет точек для модификации!");
    return;
  }
  waypoints.back().x += offsetX;
}

void TrainPath::CreateAutoPath() {
  if (groundLayers.IsEmpty()) {
    GameLogger::LogError(
        "Не указаны слои, которые могут считаться землей! Выберите один или несколько слоёв в инспекторе.");
    return;
  }
  const std::optional<float> start = HeightAt(0);
  if (!start) {
    GameLogger::LogWarning("Не удалось определить землю на стартовой позиции x = {}. Используем y = 1.3f по умолчанию.",
                           0);
  }
  // The default gets the same offset as a sounded height: 1.3 + 0.05 = 1.35 with the initial
  // yOffset.
  float height = start.value_or(DefaultGroundHeight + yOffset);
  waypoints = {{0, height}};

  // At a spacing of 0.5 this sounds x = 0.5 to 49.5; x = 50 is left to the last waypoint.
  for (int step = 1; static_cast<float>(step) * autoPathSpacing < SoundedLength; ++step) {
    const float x = static_cast<float>(step) * autoPathSpacing;
    const float y = HeightAtOr(x, height);
    // The first step always adds a point, so the start at x = 0 is never overwritten. `height`
    // stays that of the stretch's beginning, so a gentle slope cannot slip through: at a tolerance
    // of 0.02 and rises of 0.015, the first is merged, but the second makes 0.03 and adds a point.
    if (step > 1 && std::abs(y - height) <= heightTolerance) {
      waypoints.back() = {x, y};  // a flat stretch stays one segment
    } else {
      waypoints.emplace_back(x, y);
      height = y;
    }
  }
  waypoints.emplace_back(PathLength, HeightAtOr(SoundedLength, height));
}

void TrainPath::AddWaypoint() { waypoints.push_back(waypoints.empty() ? Vec2{0} : waypoints.back() + Vec2{1, 0}); }

void TrainPath::RemoveLastWaypoint() {
  if (HasPointToRemove()) waypoints.pop_back();
}

void TrainPath::RemoveAllWaypoints() {
  if (HasPointToRemove()) waypoints.clear();
}

std::optional<float> TrainPath::HeightAt(float x) const {
  const auto hit = Physics::RayCast({x, SoundingHeight}, {0, -1}, SoundingDepth, groundLayers);
  return hit ? std::optional(hit->point.y + yOffset) : std::nullopt;
}

float TrainPath::HeightAtOr(float x, float previous) const {
  if (const auto height = HeightAt(x)) return *height;
  GameLogger::LogWarning("Не удалось определить землю для x = {}. Используем предыдущую высоту {}.", x, previous);
  return previous;
}

bool TrainPath::HasPointToRemove() const {
  if (waypoints.empty()) GameLogger::LogWarning("Нет точек для удаления!");
  return !waypoints.empty();
}

}  // namespace cinder
