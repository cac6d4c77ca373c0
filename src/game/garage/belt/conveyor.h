#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace cinder {

/// The belt as scenery: slats that run to the left, and the rollers that drive them.
class Conveyor : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Runs for that many world units, slowing to a stop.
  void Run(float distance, Seconds duration);

 private:
  void Show(float travelled);

  Ref<Object> slats;
  float slatPitch = 1;  // world units after which the slats repeat
  std::vector<Ref<Object>> rollers;
  Degrees rollerTurn = 90;  // for each world unit

  float _travelled = 0;
};

}  // namespace cinder
