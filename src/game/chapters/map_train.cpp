/*
 * Copies the marker's position each frame, and gets both facing and rocking from the distance
 * along x covered since the frame before.
 */
#include "game/chapters/map_train.h"

#include "game/chapters/chapter_manager.h"

namespace cinder {

void MapTrain::Describe(Fields& fields) {
  fields.Required("body", body);
  fields("rockAngle", rockAngle);
  fields("rocksPerUnit", rocksPerUnit);
  fields("longestStep", longestStep);
}

void MapTrain::OnCreate() {
  if (ChapterManager::Instance) _marker = ChapterManager::Instance->MapMarker();
}

void MapTrain::OnAfterFrame(Seconds /*deltaTime*/) {
  if (!_marker) return;
  // Has to be read before the train is moved, or the step would come out as zero.
  const float step = _marker->Position().x - Position().x;
  GetObject().SetPosition(_marker->Position());
  const bool isRolling = std::abs(step) > 1e-3F && std::abs(step) < longestStep;
  body->SetLocalRotation(isRolling ? rockAngle * std::sin(2 * Pi * rocksPerUnit * Position().x) : 0);
  if (isRolling) body->SetLocalScale({std::copysign(1.F, step), 1});
}

}  // namespace cinder
