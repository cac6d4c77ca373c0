#pragma once

#include "engine/base/maths.h"
#include "services/service.h"

namespace cinder {

/// The phone's vibration motor.
class IVibration : public Service<IVibration> {
 public:
  /// False on a device that has no motor.
  virtual bool Initialize() = 0;
  /// False if nothing shook.
  virtual bool Vibrate(Seconds duration) = 0;
};

}  // namespace cinder
