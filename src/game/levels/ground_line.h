#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace cinder {

class EdgeCollider;
class GroundStrip;
class TrainPath;

/// The lie of a level's land. One short list of points shapes what is drawn, what bodies stand on and the train's
/// path, so the three cannot disagree. It must come before what stands on it in the level's tree.
class GroundLine : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;

  /// In the level's space. The land eases from each point to the next, and is flat beyond the ends.
  float HeightAt(float x) const;

 private:
  /// In short straight pieces, the way of the middle of a beam `span` long whose two ends slide along the land.
  std::vector<Vec2> Trace(float span) const;

  std::vector<Vec2> points;  // from the train's start to the end of its path
  float wheelbase = 5;       // units; the path keeps both ends of it on the rails
  float runOut = 10100;      // units of flat land beyond the end, for a chase that outlasts the path
  Ref<GroundStrip> strip;
  Ref<EdgeCollider> collider;
  Ref<TrainPath> trainPath;
  Ref<Object> standing;  // the y of each of its children is a height above the ground
};

}  // namespace cinder
