#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/easing.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace cinder {

struct TweenState;

enum class LoopMode { Restart, Yoyo };

/// A handle on a value that moves over time. It plays from the frame in which it is made, eases out-quad, counts game
/// time and dies with its target. The handle may be dropped, kept or awaited, and is harmless once the tween is over:
///
///     TweenScale(*badge, Vec2{1.1F}, 0.5F).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopMode::Yoyo);
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;
  explicit Tween(TweenState& state);

  Tween SetEase(Curve curve) const;
  Tween SetDelay(Seconds delay) const;
  /// `count` passes in all. A sequence can only restart.
  Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
  Tween SetClock(Clock clock) const;
  /// Also ends the tween when `life` does, and lets `KillTweens(life)` find it.
  Tween EndWith(Life life) const;
  /// Not called if the tween is killed. Several run in the order given.
  Tween OnComplete(std::function<void()> call) const;

  bool IsPlaying() const;
  /// Leaves the value where it is.
  void Kill() const;

 protected:
  friend class Sequence;
  Ref<TweenState> _state;
};

/// Tweens, pauses and calls on one timeline. The tweens put into it follow its clock and die with it:
///
///     Sequence(this).Append(TweenScale(...)).Join(TweenPosition(...)).AppendInterval(1).OnComplete(...);
class Sequence : public Tween {
 public:
  explicit Sequence(Life owner);

  /// After all that is there.
  Sequence Append(const Tween& tween) const;
  /// Together with what was last appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(Seconds at, const Tween& tween) const;
  Sequence AppendInterval(Seconds interval) const;
  Sequence AppendCallback(std::function<void()> call) const;
};

/// Calls `apply` every frame with the eased progress, 0 to 1. Every other tween is made from this one.
Tween TweenProgress(Life target, Seconds duration, std::function<void(float)> apply);

/// Moves a float, `Vec2` or `Color` to `to`, from whatever `get` answers when the tween begins to play.
template <class T, class Getter, class Setter>
Tween TweenProperty(Life target, Getter get, Setter set, T to, Seconds duration) {
  return TweenProgress(target, duration, [get, set, to, from = std::optional<T>()](float t) mutable {
    if (!from) from = get();
    set(Lerp(*from, to, t));
  });
}

Tween TweenPosition(Object& object, Vec2 to, Seconds duration);
Tween TweenLocalPosition(Object& object, Vec2 to, Seconds duration);
Tween TweenLocalX(Object& object, float to, Seconds duration);
Tween TweenLocalY(Object& object, float to, Seconds duration);
/// By the numbers, not the shorter way: from 0 to 720 is two turns.
Tween TweenLocalRotation(Object& object, Degrees to, Seconds duration);
Tween TweenScale(Object& object, Vec2 to, Seconds duration);

/// For any component with `Alpha` and `SetAlpha`, or with a colour.
template <class T>
Tween TweenAlpha(T& target, float to, Seconds duration) {
  if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
    return TweenProperty(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to, duration);
  } else {
    return TweenProperty(
        target, [&target] { return target.GetColor().a; },
        [&target](float alpha) { target.SetColor(target.GetColor().WithAlpha(alpha)); }, to, duration);
  }
}

/// Kills every tween whose target, or whose `EndWith`, is `life`.
void KillTweens(Life life);

/// Awaiting a tween goes on once it has completed or been killed.
class WaitForTween : public Waiting {
 public:
  explicit WaitForTween(const Tween& tween) : _tween(tween) {}
  bool IsOver() override { return !_tween.IsPlaying(); }
  bool await_ready() { return IsOver(); }

 private:
  Tween _tween;
};
inline WaitForTween operator co_await(const Tween& tween) { return WaitForTween(tween); }

/// Plays the tweens, in the order in which they were made.
class Tweens : public Current<Tweens> {
 public:
  Tweens();
  ~Tweens();

  void Reserve(size_t capacity);
  TweenState& Add(Life target);
  void Kill(Life life);
  void Update();

 private:
  std::vector<std::unique_ptr<TweenState>> _tweens;
};

}  // namespace cinder
