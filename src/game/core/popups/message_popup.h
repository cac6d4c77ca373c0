#pragma once

#include <string_view>

#include "engine/time/tween.h"
#include "game/core/popups/popup.h"

namespace cinder {

class Label;

/// A toast: a short text that springs open, stays for two seconds of game time and closes by itself.
class MessagePopup : public IPopup {
 public:
  /// Opens one on the `INTERACT` layer.
  static void Open(std::string_view message);

  void Describe(Fields& fields) override;
  void Activate() override;
  void Show(std::string_view message);

 private:
  void Animate();

  Ref<Label> _messageText;
  Ref<Object> _contentRoot;

  Tween _sequence;
};

}  // namespace cinder
