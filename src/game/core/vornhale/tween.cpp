/*
 * Runs tweens in three lists, one for each `TweenType`, and supplies the tween that fades an audio
 * source. `DOVolume` hands a new case to `Tween::StartTween`, which owns it from then on and
 * returns a reference for chaining `SetEase` and `OnComplete`. The component's frame callbacks
 * advance the lists, and a case marked by `Kill` is destroyed at the end of its list's pass.
 */
#include "game/core/vornhale/tween.h"

#include "engine/audio/audio_source.h"
#include "game/core/game_logger.h"

namespace cinder::Vornhale {
namespace {

// The start volume is read on construction, not when the delay ends, so a volume set during the
// delay is overwritten by the first step.
class TweenCaseAudioSourceVolume final : public TweenCase {
 public:
  TweenCaseAudioSourceVolume(AudioSource& source, float endVolume, const TweenTiming& timing)
      : TweenCase(timing), _source(source), _startVolume(source.Volume()), _endVolume(endVolume) {}

 private:
  bool Validate() const override { return _source.IsAlive(); }
  void Invoke(float progress) override { _source->SetVolume(Lerp(_startVolume, _endVolume, progress)); }

  Ref<AudioSource> _source;
  float _startVolume;
  float _endVolume;
};

}  // namespace

TweenCase& TweenCase::SetEase(Ease::Type ease) {
  easeFunction = ease;
  return *this;
}

TweenCase& TweenCase::OnComplete(std::function<void()> call) {
  onCompleteCallback.push_back(std::move(call));
  return *this;
}

void TweenCase::Advance() {
  constexpr float Rounding = 1e-5F;  // of a sum of frames
  // Checked before anything else, so that `Invoke` never reaches a target that is gone. The
  // callbacks are then not called.
  if (!Validate()) Kill();
  const Seconds delta = Time::Delta(_timing.clock);
  if (isKilling || delta == 0) return;
  // The frame that uses up the delay moves nothing, and its surplus is not carried over. With a
  // delay of 0.25 and frames of 0.1, three frames wait and the fourth makes the first step.
  if (currentDelay < _timing.delay) {
    currentDelay += delta;
    return;
  }
  // A duration of zero finishes in one step and avoids the division. Otherwise a frame of 0.1 in a
  // duration of 0.5 adds 0.2.
  state = _timing.duration > 0 ? state + delta / _timing.duration : 1;
  if (state < 1 - Rounding) {
    Invoke(Eased(Ease::Of(easeFunction), state));
    return;
  }
  Invoke(1);
  Kill();
  // The callbacks are moved out first, so one added to this tween by a callback is not run.
  for (const auto& call : std::exchange(onCompleteCallback, {})) call();
}

void Tween::Init(int perFrameCount, int perPhysicsStepCount, int afterFrameCount, bool enableSystemLogs) {
  if (!Instance) Instance = this;
  systemLogs = enableSystemLogs;
  const auto reserve = [this](TweenType type, int count) {
    ListOf(type).reserve(static_cast<size_t>(std::max(count, 0)));
  };
  reserve(TweenType::PerFrame, perFrameCount);
  reserve(TweenType::PerPhysicsStep, perPhysicsStepCount);
  reserve(TweenType::AfterFrame, afterFrameCount);
}

TweenCase& Tween::StartTween(std::unique_ptr<TweenCase> tween) {
  constexpr size_t Growth = 50;
  constexpr std::array TypeNames{"update", "fixed", "late"};
  const TweenType type = tween->_timing.type;
  const char* typeName = TypeNames.at(static_cast<size_t>(type));
  List& list = ListOf(type);
  // A list reserved for 0 is full from the start, so its first tween already makes room for 50 and
  // logs the warning. Growth moves the pointers, not the cases, so references returned earlier
  // stay valid.
  if (list.size() == list.capacity()) {
    list.reserve(list.size() + Growth);
    GameLogger::LogWarning(
        "[Tween]: The amount of the tweens ({}) was adjusted. Current size - {}. Change the default amount to prevent "
        "performance leak!",
        typeName, list.capacity());
  }
  if (systemLogs) GameLogger::Log("[Tween]: Started in slot {} ({}).", list.size(), typeName);
  return *list.emplace_back(std::move(tween));
}

void Tween::OnUpdate(Seconds /*deltaTime*/) { Advance(TweenType::PerFrame); }

void Tween::OnAfterFrame(Seconds /*deltaTime*/) {
  Advance(TweenType::PerPhysicsStep);
  Advance(TweenType::AfterFrame);
}

void Tween::Advance(TweenType type) {
  List& list = ListOf(type);
  // By index, since a completion may start another tween.
  for (size_t i = 0, count = list.size(); i < count; ++i) list[i]->Advance();
  std::erase_if(list, [](const auto& tween) { return tween->isKilling; });
}

TweenCase& DOVolume(AudioSource& source, float endVolume, const TweenTiming& timing) {
  return Tween::Instance->StartTween(std::make_unique<TweenCaseAudioSourceVolume>(source, endVolume, timing));
}

}  // namespace cinder::Vornhale
