#pragma once

#include "engine/base/current.h"
#include "engine/base/maths.h"

namespace cinder {

/// What the game knows of the screen and asks of it. Screen points are pixels from the bottom left, y up.
class Screen : public Current<Screen> {
 public:
  /// What a notch, rounded corners and the gesture bar take from each edge, in pixels.
  struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  explicit Screen(Vec2i size) : _size(size) {}

  static Vec2 Size() { return Get()._size; }
  /// Width over height.
  static float Aspect() { return Size().x / Size().y; }
  static Rect SafeArea() {
    const Insets& insets = Get()._insets;
    return Rect::Between({insets.left, insets.bottom}, Size() - Vec2{insets.right, insets.top});
  }
  /// In hertz; 0 when unknown.
  static int RefreshRate() { return Get()._refreshRate; }

  static int TargetFrameRate() { return Get()._targetFrameRate; }
  static void SetTargetFrameRate(int framesPerSecond) { Get()._targetFrameRate = framesPerSecond; }
  /// Whether the screen may dim while nobody touches it.
  static bool MaySleep() { return Get()._maySleep; }
  static void SetMaySleep(bool maySleep) { Get()._maySleep = maySleep; }

  // For whoever hosts the game.
  void Resize(Vec2i size) { _size = size; }
  void SetInsets(const Insets& insets) { _insets = insets; }
  void SetRefreshRate(int hertz) { _refreshRate = hertz; }

 private:
  Vec2i _size;
  Insets _insets;
  int _refreshRate = 0;
  int _targetFrameRate = 60;
  bool _maySleep = true;
};

}  // namespace cinder
