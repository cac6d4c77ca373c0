#pragma once

#include <functional>

#include "services/service.h"

namespace cinder {

/// The social network's kit.
class ISocialSdk : public Service<ISocialSdk> {
 public:
  virtual bool IsInitialized() const = 0;
  /// `onComplete` runs in a later frame, whether or not it worked. `onGameShown` hears false when the network's own
  /// screens cover the game, and true when they leave. Neither runs once `owner` is gone.
  virtual void Initialize(Life owner, std::function<void()> onComplete, std::function<void(bool)> onGameShown) = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace cinder
