#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/easing.h"
#include "engine/scene/single_instance.h"
#include "engine/time/time.h"

namespace cinder {
class AudioSource;
}

namespace cinder::Vornhale {

/// When a tween advances. Physics spends exactly the frame's time, so its tweens go just ahead of the after-frame ones.
enum class TweenType { PerFrame, PerPhysicsStep, AfterFrame };

/// The framework's easing curves. They are the engine's, under the framework's names and in the same order.
struct Ease {
  enum class Type {
    Linear,
    QuadIn,
    QuadOut,
    QuadOutIn,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    SineIn,
    SineOut,
    SineInOut,
    CircIn,
    CircOut,
    CircInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    ElasticIn,
    ElasticOut,
    ElastinInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
  };

  static cinder::Ease Of(Type type) { return static_cast<cinder::Ease>(type); }
};
static_assert(static_cast<int>(Ease::Type::QuadOutIn) == static_cast<int>(cinder::Ease::InOutQuad));
static_assert(static_cast<int>(Ease::Type::BounceInOut) == static_cast<int>(cinder::Ease::InOutBounce));

/// How a tween runs.
struct TweenTiming {
  Seconds duration = 0;
  Seconds delay = 0;
  Clock clock = Clock::Game;
  TweenType type = TweenType::PerFrame;
};

/// One running tween of the framework. A `Ref` to it empties once it is over.
class TweenCase : public Trackable {
 public:
  explicit TweenCase(const TweenTiming& timing) : _timing(timing) {}

  TweenCase& SetEase(Ease::Type ease);
  /// Several run in the order given.
  TweenCase& OnComplete(std::function<void()> call);
  /// Leaves the value where it is, and calls nobody.
  void Kill() { isKilling = true; }

 protected:
  /// Whether the target still exists.
  virtual bool Validate() const = 0;
  /// Applies the eased progress, which is exactly 1 at the end.
  virtual void Invoke(float progress) = 0;

 private:
  friend class Tween;

  void Advance();

  TweenTiming _timing;
  Seconds currentDelay = 0;
  float state = 0;  // 0 to 1
  bool isKilling = false;
  Ease::Type easeFunction = Ease::Type::Linear;
  std::vector<std::function<void()>> onCompleteCallback;
};

/// The framework's own tween engine, which fades the game's sound.
class Tween : public Component, public SingleInstance<Tween> {
 public:
  void OnUpdate(Seconds deltaTime) override;
  void OnAfterFrame(Seconds deltaTime) override;

  /// Makes room for so many tweens of each type. More can run, with a warning.
  void Init(int perFrameCount, int perPhysicsStepCount, int afterFrameCount, bool enableSystemLogs);
  TweenCase& StartTween(std::unique_ptr<TweenCase> tween);

 private:
  using List = std::vector<std::unique_ptr<TweenCase>>;

  List& ListOf(TweenType type) { return _lists.at(static_cast<size_t>(type)); }
  void Advance(TweenType type);

  std::array<List, 3> _lists;
  bool systemLogs = false;  // a line for each tween started
};

/// Moves a source's volume from what it is now to `endVolume`.
TweenCase& DOVolume(AudioSource& source, float endVolume, const TweenTiming& timing);

}  // namespace cinder::Vornhale
