#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/time/timer.h"

namespace cinder {

class AudioClip;
class AudioSource;
namespace Vornhale {
class TweenCase;
}

enum class AudioType { Music, Sound };

/// A handle on one source and the clip that it was given. Its fade and its wait count game time, and end with it.
class AudioCase : public Trackable {
 public:
  AudioCase(const AudioClip& clip, AudioSource& source, AudioType type);
  ~AudioCase() override;

  /// From the beginning.
  void Play() const;
  /// Whoever waits for the end is not called.
  void Stop();
  void FadeOut(Seconds fadeTime) { FadeTo(0, fadeTime); }
  /// From silence.
  void FadeIn(float volume, Seconds fadeTime);
  /// Calls back after the clip's length, in place of whoever asked before.
  void OnComplete(std::function<void()> onAudioEnded);

  const Ref<AudioSource> source;
  const AudioType type;

 private:
  void FadeTo(float volume, Seconds fadeTime);

  Ref<Vornhale::TweenCase> _fade;
  Timer _endWait;
};

/// A sound that its caller can end. A `Ref` to it empties when it is released, or when a newer one takes its source.
class AudioCaseCustom : public AudioCase {
 public:
  AudioCaseCustom(const AudioClip& clip, AudioSource& source, bool autoRelease)
      : AudioCase(clip, source, AudioType::Sound), autoRelease(autoRelease) {}

  using AudioCase::Play;
  void Play(float volume, float pitch) const;
  /// Gives the source back to the controller, which is the end of this handle.
  void ReleaseCustomSource(Seconds fadeTime = 0);

  const bool autoRelease;  // whether `ReleaseCustomStreams` takes it
};

}  // namespace cinder
