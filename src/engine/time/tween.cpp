/*
 * Plays tweens and sequences. `Tweens` owns the states and handles only refer to them. Each frame
 * `Update` advances those that stand alone and passes their time to `Seek`, which splits it into
 * passes and has `Show` apply the eased value or seek the steps of a sequence in turn. Killing
 * only empties the target; the state is freed at the end of `Update`, so callbacks may kill or add
 * tweens while the list is being walked.
 */
#include "engine/time/tween.h"

namespace cinder {

/// One tween or sequence. A tween has `apply`; a sequence has `steps`.
struct TweenState : Trackable {
  struct Step {
    Seconds start = 0;
    Ref<TweenState> tween;
  };

  Life target;
  std::optional<Life> link;
  // Set but empty once that sequence has been freed, which `IsAlive` takes as the end of this
  // tween too. Unset means it plays by itself.
  std::optional<Ref<TweenState>> sequence;  // the one that plays this tween
  std::function<void(float)> apply;
  std::vector<Step> steps;
  std::vector<std::function<void()>> onComplete;
  Curve curve = Ease::OutQuad;
  Clock clock = Clock::Game;
  LoopMode loopMode = LoopMode::Restart;
  Seconds duration = 0;  // of one pass
  Seconds delay = 0;
  // Counted by `Update` for a tween outside any sequence; a step gets its time from the sequence
  // instead.
  double elapsed = 0;
  int passes = 1;
  int pass = 0;
  bool complete = false;

  // An endless tween counts as one pass. A delay of 0.5 and three passes of 1 s make 3.5.
  Seconds TotalDuration() const { return delay + duration * static_cast<float>(std::max(passes, 1)); }

  bool IsAlive() const {
    if (!target.IsAlive() || (link && !link->IsAlive())) return false;
    return !sequence || (*sequence && (*sequence)->IsAlive() && !(*sequence)->complete);
  }

  /// Moves forward to `time`, counted from before the delay.
  void Seek(double time) {
    constexpr double Rounding = 1e-5;
    time -= delay;
    // Nothing is shown during the delay, so a `TweenProperty` reads its starting value only after
    // it.
    if (time < -Rounding) return;
    // A long step may end several passes, and each is shown at its end before the next begins.
    // With two passes of 0.5 s, time 0.6 shows 0.5, moves to the second pass and then shows 0.1 of
    // it.
    while (time >= (pass + 1.0) * duration - Rounding) {
      Show(duration);
      // Showing runs callbacks, which may have killed this tween; it must then not complete.
      if (!IsAlive()) return;
      if (pass + 1 == passes || duration <= 0) return Complete();
      ++pass;
      RewindSteps();
    }
    Show(static_cast<Seconds>(time - static_cast<double>(pass) * duration));
  }

  void Show(Seconds time) {
    if (apply) {
      const float t = duration > 0 ? Clamp01(time / duration) : 1;
      // Odd passes run backwards: a quarter of the way into the second pass, the curve is asked
      // for 0.75.
      apply(curve.Evaluate(loopMode == LoopMode::Yoyo && pass % 2 == 1 ? 1 - t : t));
    }
    for (size_t i = 0; i < steps.size(); ++i) {  // a callback may append
      TweenState* step = steps[i].tween;
      if (step != nullptr && !step->complete && step->IsAlive()) step->Seek(time - steps[i].start);
    }
  }

  // Lets the steps play again in the next pass, nested sequences included. Their `OnComplete`
  // calls then run once more.
  void RewindSteps() {
    for (const Step& step : steps) {
      // Empty if the step was killed and freed.
      if (!step.tween) continue;
      step.tween->complete = false;
      step.tween->pass = 0;
      step.tween->RewindSteps();
    }
  }

  void Complete() {
    complete = true;
    for (const auto& call : std::vector(onComplete)) call();  // a copy, since a call may add another
  }
};

Tween::Tween(TweenState& state) : _state(state) {}

Tween Tween::SetEase(Curve curve) const {
  if (_state) _state->curve = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(Seconds delay) const {
  if (_state) _state->delay = delay;
  return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
  if (!_state) return *this;
  _state->passes = count;
  _state->loopMode = mode;
  return *this;
}

Tween Tween::SetClock(Clock clock) const {
  if (_state) _state->clock = clock;
  return *this;
}

Tween Tween::EndWith(Life life) const {
  if (_state) _state->link = life;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
  if (_state && call) _state->onComplete.push_back(std::move(call));
  return *this;
}

bool Tween::IsPlaying() const { return _state && _state->IsAlive() && !_state->complete; }

void Tween::Kill() const {
  if (_state) _state->target = {};
}

Sequence::Sequence(Life owner) : Tween(Tweens::Get().Add(owner)) {}

Sequence Sequence::Append(const Tween& tween) const { return Insert(_state ? _state->duration : 0, tween); }

Sequence Sequence::Join(const Tween& tween) const {
  return Insert(_state && !_state->steps.empty() ? _state->steps.back().start : 0, tween);
}

// The step's length is measured here, so its delay and loops must be set before it is put in. At
// 1, a step with a delay of 0.5 and a duration of 2 stretches the sequence to at least 3.5.
Sequence Sequence::Insert(Seconds at, const Tween& tween) const {
  if (!_state || !tween._state) return *this;
  tween._state->sequence = _state;
  _state->steps.push_back({at, tween._state});
  _state->duration = std::max(_state->duration, at + tween._state->TotalDuration());
  return *this;
}

Sequence Sequence::AppendInterval(Seconds interval) const {
  return _state ? Append(TweenProgress(_state->target, interval, nullptr)) : *this;
}

// A tween of no length completes the first time the sequence reaches its start, and so makes the
// call.
Sequence Sequence::AppendCallback(std::function<void()> call) const {
  return _state ? Append(TweenProgress(_state->target, 0, nullptr).OnComplete(std::move(call))) : *this;
}

Tween TweenProgress(Life target, Seconds duration, std::function<void(float)> apply) {
  TweenState& state = Tweens::Get().Add(target);
  state.duration = std::max(duration, 0.F);
  state.apply = std::move(apply);
  return Tween(state);
}

namespace {

// The lambdas hold a plain reference to the object. It is also the target, whose life is checked
// before each `apply`.
template <class T>
Tween TweenTransform(Object& object, T (Object::*get)() const, void (Object::*set)(T), T to, Seconds duration) {
  return TweenProperty(
      object, [&object, get] { return (object.*get)(); }, [&object, set](T value) { (object.*set)(value); }, to,
      duration);
}

Tween TweenLocalAxis(Object& object, int axis, float to, Seconds duration) {
  // Reads the position afresh each time, so that tweens of x and y can run on one object together.
  const auto set = [&object, axis](float value) {
    Vec2 position = object.LocalPosition();
    position[axis] = value;
    object.SetLocalPosition(position);
  };
  return TweenProperty(
      object, [&object, axis] { return object.LocalPosition()[axis]; }, set, to, duration);
}

}  // namespace

Tween TweenPosition(Object& object, Vec2 to, Seconds duration) {
  return TweenTransform(object, &Object::Position, &Object::SetPosition, to, duration);
}

Tween TweenLocalPosition(Object& object, Vec2 to, Seconds duration) {
  return TweenTransform(object, &Object::LocalPosition, &Object::SetLocalPosition, to, duration);
}

Tween TweenLocalX(Object& object, float to, Seconds duration) { return TweenLocalAxis(object, 0, to, duration); }

Tween TweenLocalY(Object& object, float to, Seconds duration) { return TweenLocalAxis(object, 1, to, duration); }

Tween TweenLocalRotation(Object& object, Degrees to, Seconds duration) {
  return TweenTransform(object, &Object::LocalRotation, &Object::SetLocalRotation, to, duration);
}

Tween TweenScale(Object& object, Vec2 to, Seconds duration) {
  return TweenTransform<Vec2>(object, &Object::LocalScale, &Object::SetLocalScale, to, duration);
}

void KillTweens(Life life) { Tweens::Get().Kill(life); }

// Defined here because the list's `unique_ptr` needs the whole of `TweenState` to delete it.
Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::Reserve(size_t capacity) { _tweens.reserve(capacity); }

TweenState& Tweens::Add(Life target) {
  TweenState& state = *_tweens.emplace_back(std::make_unique<TweenState>());
  state.target = target;
  return state;
}

void Tweens::Kill(Life life) {
  for (const auto& tween : _tweens) {
    if (tween->target == life || tween->link == life) tween->target = {};
  }
}

void Tweens::Update() {
  // Tweens added by a callback lie beyond the count and wait for the next `Update`.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState& tween = *_tweens[i];
    const Seconds delta = Time::Delta(tween.clock);
    // Steps are skipped, since their sequence seeks them; otherwise they would advance twice.
    if (tween.sequence || tween.complete || delta <= 0 || !Time::IsRunning(tween.clock) || !tween.IsAlive()) continue;
    tween.elapsed += delta;
    tween.Seek(tween.elapsed);
  }
  // A completed step stays, for its sequence may loop.
  std::erase_if(_tweens, [](const auto& tween) { return !tween->IsAlive() || (tween->complete && !tween->sequence); });
}

}  // namespace cinder
