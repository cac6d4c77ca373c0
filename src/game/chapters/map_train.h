#pragma once

#include "engine/scene/object.h"

namespace cinder {

/// The small train on the map. It rides on the marker, facing the way that goes, and rocks while it does.
class MapTrain : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnAfterFrame(Seconds deltaTime) override;

 private:
  Ref<Object> body;
  Degrees rockAngle = 4;
  float rocksPerUnit = 0.8F;
  float longestStep = 3;  // units in a frame; more is a jump, which does not turn the train

  Ref<Object> _marker;
};

}  // namespace cinder
