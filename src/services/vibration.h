#pragma once

#include "services/service.h"

namespace cinder {

/// The phone's vibration motor.
class IVibration : public Service<IVibration> {
 public:
  /// False on a device that has no motor.
  virtual bool Initialize() = 0;
};

}  // namespace cinder
