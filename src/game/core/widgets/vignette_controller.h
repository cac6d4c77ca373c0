#pragma once

#include "engine/base/signal.h"
#include "engine/time/tween.h"

namespace cinder {

class Image;

/// Flashes the rim of the screen red when the train is hurt, and green when it is healed.
class VignetteController : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The train's two notices, each carrying an amount.
  void Watch(Signal<int>& damaged, Signal<int>& healed);

 private:
  void Flash(Color color, Seconds duration);

  Ref<Image> _vignetteImage;
  Seconds _damageShowTime = 0.99F;
  Seconds _healShowTime = 0.66F;
  Color _damageColor = Color::Red;
  Color _healColor = Color::Green;
  Curve _fadeCurve{std::vector<Vec2>{{0, 1}, {1, 0}}};  // strength over the flash's time, both 0 to 1

  Tween _fade;
};

}  // namespace cinder
