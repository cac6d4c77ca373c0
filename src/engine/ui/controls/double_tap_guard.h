#pragma once

#include "engine/scene/component.h"

namespace cinder {

/// Makes a double tap on its object's `Button` count as one tap. For a button that spends something each time, and for
/// one that vanishes when clicked and would leave the second tap to whatever is beneath it.
class DoubleTapGuard : public Component {
 public:
  void OnCreate() override;
};

}  // namespace cinder
