#pragma once

#include <functional>

namespace cinder {

/// The "do you like the game?" prompt, as the settings see it.
class IRatePrompt {
 public:
  virtual ~IRatePrompt() = default;

  /// The player has answered with love, and is not to be asked again.
  virtual bool LoveIt() const = 0;
  /// Asks whatever was answered before. `onDismissed` runs after either answer.
  virtual void TryShowFromSettings(std::function<void()> onDismissed) = 0;
};

}  // namespace cinder
